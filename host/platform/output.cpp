#include "host/platform/output.h"

#include <poll.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <iostream>
#include <mutex>
#include <streambuf>
#include <string>
#include <thread>
#include <vector>

#include "host/platform/stop.h"

namespace hublo::host {
namespace {

/// A failure or a stop waits this long for the reader, then ends all the same.
constexpr std::chrono::seconds kEarlyEndWait(2);
/// How often a wait for the reader looks for a stop.
constexpr std::chrono::milliseconds kStopLook(100);

/// The places of standard output's and standard error's channels.
constexpr std::size_t kOutputChannel = 0;
constexpr std::size_t kErrorChannel = 1;

/// A file that the process writes to, with what is still to be written there.
struct Channel {
  int descriptor = -1;
  std::string pending;
  /// The thread has taken text that it has not finished writing.
  bool writing = false;
  /// A write failed, and nothing more is written here.
  bool failed = false;
  bool started = false;
};

struct Writer {
  std::mutex mutex;
  std::condition_variable changed;
  std::array<Channel, 2> channels;
  /// Standard error is the same file as standard output, as with 2>&1, and shares its channel so that the lines keep
  /// their order.
  bool errorShared = false;
};

// A fork leaves the new process without the writing threads and with whatever their mutex and condition were in, so
// it gets a writer of its own.
Writer* writer = nullptr;

Writer& TheWriter() {
  return *writer;
}

bool Idle(const Writer& state) {
  for (const Channel& channel : state.channels) {
    if (!channel.pending.empty() || channel.writing) return false;
  }
  return true;
}

void WriteAll(Channel& channel, std::unique_lock<std::mutex>& lock) {
  Writer& state = TheWriter();
  for (;;) {
    state.changed.wait(lock, [&] { return !channel.pending.empty(); });
    const std::string text = std::exchange(channel.pending, {});
    channel.writing = true;
    lock.unlock();
    int error = 0;
    for (std::size_t done = 0; done < text.size() && error == 0;) {
      const ssize_t written = write(channel.descriptor, text.data() + done, text.size() - done);
      if (written >= 0) {
        done += static_cast<std::size_t>(written);
      } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
        // Another program that shares the file may have made it non-blocking; a full one is waited on as any other.
        pollfd writable{.fd = channel.descriptor, .events = POLLOUT, .revents = 0};
        poll(&writable, 1, -1);
      } else if (errno != EINTR) {
        error = errno;
      }
    }
    lock.lock();
    channel.writing = false;
    if (error != 0) {
      channel.failed = true;
      channel.pending.clear();
    }
    state.changed.notify_all();
    if (error != 0) {
      // The stop may end the process at once, and waits for no text of this channel.
      lock.unlock();
      StopOnFailedWrite(error);
      lock.lock();
    }
  }
}

void Hand(std::size_t index, std::string_view text) {
  if (text.empty()) return;
  Writer& state = TheWriter();
  const std::lock_guard lock(state.mutex);
  Channel& channel = state.channels.at(index == kErrorChannel && state.errorShared ? kOutputChannel : index);
  if (channel.failed) return;
  channel.pending.append(text);
  if (!std::exchange(channel.started, true)) {
    std::thread([&channel] {
      std::unique_lock held(TheWriter().mutex);
      WriteAll(channel, held);
    }).detach();
  }
  state.changed.notify_all();
}

/// Hands every piece to the writer: the stream's own buffer would hold a line until it is flushed.
class ChannelBuffer : public std::streambuf {
 public:
  explicit ChannelBuffer(std::size_t index) : index_(index) {}

 protected:
  int_type overflow(int_type character) override {
    if (traits_type::eq_int_type(character, traits_type::eof())) return traits_type::not_eof(character);
    const char byte = traits_type::to_char_type(character);
    Hand(index_, {&byte, 1});
    return character;
  }
  std::streamsize xsputn(const char* text, std::streamsize size) override {
    Hand(index_, {text, static_cast<std::size_t>(size)});
    return size;
  }

 private:
  std::size_t index_;
};

bool SameFile(int first, int second) {
  struct stat one {};
  struct stat other {};
  return fstat(first, &one) == 0 && fstat(second, &other) == 0 && one.st_dev == other.st_dev &&
         one.st_ino == other.st_ino;
}

Writer* NewWriter() {
  auto* state = new Writer;
  state->channels[kOutputChannel].descriptor = STDOUT_FILENO;
  state->channels[kErrorChannel].descriptor = STDERR_FILENO;
  state->errorShared = SameFile(STDOUT_FILENO, STDERR_FILENO);
  return state;
}

}  // namespace

void WriteOutputApart() {
  writer = NewWriter();
  pthread_atfork([] { TheWriter().mutex.lock(); }, [] { TheWriter().mutex.unlock(); },
                 [] {
                   // Kept where no destructor reaches it, as the leak checker would otherwise count it lost.
                   static auto* const forsaken = new std::vector<Writer*>;
                   forsaken->push_back(std::exchange(writer, NewWriter()));
                 });
  // Never destroyed: the streams are flushed at the very end, after every static object of this file has gone.
  std::cout.rdbuf(new ChannelBuffer(kOutputChannel));
  std::cerr.rdbuf(new ChannelBuffer(kErrorChannel));
}

void WriteError(std::string_view text) {
  if (writer == nullptr) {
    [[maybe_unused]] const auto written = write(STDERR_FILENO, text.data(), text.size());
    return;
  }
  Hand(kErrorChannel, text);
}

bool AwaitReader(Ending ending) {
  // The streams' buffers hand over every piece at once, and need no flush.
  if (writer == nullptr) return true;
  const auto until = ending == Ending::Done ? std::chrono::steady_clock::time_point::max()
                                            : std::chrono::steady_clock::now() + kEarlyEndWait;
  // A stop ends the wait of a run that is done; a further one, that of a run that is ending anyway.
  const int stopsBefore = StopsSeen();
  const auto cut = [&] { return ending == Ending::Done ? StopPending() : StopsSeen() != stopsBefore; };
  Writer& state = TheWriter();
  std::unique_lock lock(state.mutex);
  while (!Idle(state) && std::chrono::steady_clock::now() < until && !cut()) {
    state.changed.wait_for(lock, kStopLook);
  }
  return Idle(state);
}

}  // namespace hublo::host
