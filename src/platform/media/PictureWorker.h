// PictureWorker: decodes downloaded pictures on a thread of its own, so that a
// large picture never stalls a frame. The engine's one thread besides the main
// one.
//
// Ownership and hand-over:
//   - The main thread owns the worker (HttpClient holds one) and is the only
//     caller of every member function.
//   - Submit moves the bytes into a job; from then on only the worker thread
//     touches them. The worker decodes with no lock held (PictureDecoder is
//     reentrant and never logs), then moves the result into the finished set
//     under the lock and frees the bytes.
//   - The main thread takes a result out of the finished set under the lock;
//     from then on only it touches the pixels. Nothing else is shared: the two
//     threads meet only in the queue and the finished set, both under mutex_.
//   - Forget drops a job wherever it is (queued, being decoded, finished).
//   - The thread starts at the first Submit. The destructor stops it after the
//     picture in hand (queued jobs are dropped) and joins it.
// Dependencies: PictureDecoder, the standard library's threads.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/media/PictureDecoder.h"

namespace platform {

class PictureWorker {
 public:
  /// Names one job; never 0.
  using Ticket = uint64_t;

  PictureWorker() = default;
  /// Stops and joins the thread; waits at most for the picture being decoded.
  ~PictureWorker();
  PictureWorker(const PictureWorker&) = delete;
  PictureWorker& operator=(const PictureWorker&) = delete;

  /// Queues PNG or JPEG bytes for decoding; the worker owns them from here.
  Ticket Submit(std::vector<uint8_t> bytes);
  /// The decoded picture (or its error) if the job has finished; none while it
  /// runs. A result is handed out once.
  std::optional<DecodedPicture> TryTake(Ticket ticket);
  /// Waits until the job has finished and hands out its result.
  DecodedPicture Take(Ticket ticket);
  /// Drops a job and its result, wherever it is.
  void Forget(Ticket ticket);
  /// Waits up to `milliseconds` for some job to finish (tests and tools that
  /// step frames in a tight loop use it instead of spinning).
  void WaitForAny(int milliseconds);
  /// Jobs queued, being decoded or finished and not yet taken.
  size_t outstanding() const;

 private:
  struct Job {
    Ticket ticket;
    std::vector<uint8_t> bytes;
  };
  void Run();
  bool KnownLocked(Ticket ticket) const;

  mutable std::mutex mutex_;
  std::condition_variable wake_;      // the worker waits here for jobs or stop
  std::condition_variable finished_;  // the main thread waits here for results
  std::deque<Job> queue_;
  std::map<Ticket, DecodedPicture> results_;
  Ticket running_ = 0;        // the job being decoded, 0 for none
  bool dropRunning_ = false;  // Forget was called for it while it ran
  bool stop_ = false;
  Ticket next_ = 1;     // main thread only
  std::thread thread_;  // main thread only (started, joined)
};

}  // namespace platform
