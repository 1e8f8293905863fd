// PictureWorker: see PictureWorker.h for ownership and hand-over. Every
// shared member is read and written under mutex_ only; the decode itself runs
// with the lock released.
#include "platform/media/PictureWorker.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <system_error>

namespace platform {

PictureWorker::~PictureWorker() {
  {
    // The lock must be released before the join, because Run needs it to wake, see stop_ and
    // return.
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
    queue_.clear();
  }
  wake_.notify_all();
  // Not joinable when no thread was ever started.
  if (thread_.joinable()) thread_.join();
}

PictureWorker::Ticket PictureWorker::Submit(std::vector<uint8_t> bytes) {
  const Ticket ticket = next_++;
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  // The page has one thread: the picture is decoded here (the game's
  // downloaded pictures are small enough not to hold a frame up).
  const bool threads = false;
#else
  const bool threads = true;
#endif
  if (!threads || !thread_.joinable()) {
    try {
      if (!threads) throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
      thread_ = std::thread([this] { Run(); });
    } catch (const std::system_error&) {
      // No thread to be had: decode here rather than lose the picture.
      DecodedPicture result = DecodePicture(bytes.data(), bytes.size());
      std::lock_guard<std::mutex> lock(mutex_);
      results_.emplace(ticket, std::move(result));
      return ticket;
    }
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_back(Job{ticket, std::move(bytes)});
  }
  wake_.notify_one();
  return ticket;
}

void PictureWorker::Run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    // The condition is tested before sleeping and after every wake, so a notify sent while the
    // worker was decoding is not lost.
    wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
    if (stop_) return;
    Job job = std::move(queue_.front());
    queue_.pop_front();
    // Set under the same lock as the pop, so other calls always see the job as either queued or
    // running.
    running_ = job.ticket;
    dropRunning_ = false;
    lock.unlock();

    DecodedPicture result;
    try {
      result = DecodePicture(job.bytes.data(), job.bytes.size());
    } catch (const std::exception& e) {  // only allocation can throw here
      result = DecodedPicture{};
      result.error = std::string("cannot decode image: ") + e.what();
    }
    std::vector<uint8_t>().swap(job.bytes);  // free the download before taking the lock

    lock.lock();
    // Storing the result and clearing running_ under one lock keeps Take from seeing the job as
    // unknown in between. The notify follows even for a dropped job.
    if (!dropRunning_) results_.emplace(job.ticket, std::move(result));
    running_ = 0;
    finished_.notify_all();
  }
}

// The caller must hold mutex_, which is not recursive, so this takes no lock itself.
bool PictureWorker::KnownLocked(Ticket ticket) const {
  if (running_ == ticket || results_.count(ticket)) return true;
  return std::any_of(queue_.begin(), queue_.end(), [ticket](const Job& j) { return j.ticket == ticket; });
}

std::optional<DecodedPicture> PictureWorker::TryTake(Ticket ticket) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = results_.find(ticket);
  if (it == results_.end()) return std::nullopt;
  DecodedPicture result = std::move(it->second);
  results_.erase(it);
  return result;
}

DecodedPicture PictureWorker::Take(Ticket ticket) {
  std::unique_lock<std::mutex> lock(mutex_);
  // The second test ends the wait for a ticket already taken, forgotten or never issued, which
  // would otherwise never finish.
  finished_.wait(lock, [&] { return results_.count(ticket) || !KnownLocked(ticket); });
  auto it = results_.find(ticket);
  if (it == results_.end()) {
    DecodedPicture none;
    none.error = "cannot decode image: the decode was dropped";
    return none;
  }
  DecodedPicture result = std::move(it->second);
  results_.erase(it);
  return result;
}

void PictureWorker::Forget(Ticket ticket) {
  std::lock_guard<std::mutex> lock(mutex_);
  queue_.erase(std::remove_if(queue_.begin(), queue_.end(), [ticket](const Job& j) { return j.ticket == ticket; }),
               queue_.end());
  // A decode under way cannot be interrupted, so Run is told to discard its result.
  if (running_ == ticket) dropRunning_ = true;
  results_.erase(ticket);
}

void PictureWorker::WaitForAny(int milliseconds) {
  std::unique_lock<std::mutex> lock(mutex_);
  // With nothing queued or running no result can arrive, so waiting would only use up the timeout.
  if (!results_.empty() || (queue_.empty() && running_ == 0)) return;
  finished_.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return !results_.empty(); });
}

size_t PictureWorker::outstanding() const {
  std::lock_guard<std::mutex> lock(mutex_);
  // A job forgotten in mid-decode still counts until Run finishes with it.
  return queue_.size() + results_.size() + (running_ != 0 ? 1 : 0);
}

}  // namespace platform
