#include "engine/platform/Signals.h"

#include <atomic>
#include <csignal>

namespace engine {
namespace {

std::atomic<bool> raised{false};
struct sigaction previousInt, previousTerm;

void onSignal(int) { raised.store(true); }

}  // namespace

SignalWatch::SignalWatch() {
  raised.store(false);
  struct sigaction sa {};
  sa.sa_handler = onSignal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = 0;  // no SA_RESTART: a sleeping wait wakes up
  sigaction(SIGINT, &sa, &previousInt);
  sigaction(SIGTERM, &sa, &previousTerm);
}

SignalWatch::~SignalWatch() {
  sigaction(SIGINT, &previousInt, nullptr);
  sigaction(SIGTERM, &previousTerm, nullptr);
  raised.store(false);  // a later run in this process starts unsignalled
}

bool SignalWatch::Raised() { return raised.load(); }

}  // namespace engine
