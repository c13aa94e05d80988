#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/core/Debug.h"

using namespace Brennik::Platform;

// A sink's owner frees what the sink touches once RemoveSink returns (LogRecorder, LogCapture);
// a line still being written on another thread must be done by then.
TEST(DebugSink, RemoveSinkWaitsForALineBeingWrittenOnAnotherThread) {
  std::atomic<bool> inSink{false}, release{false}, finished{false}, removed{false};
  const int id = Debug::AddSink([&](LogLevel, const std::string&) {
    inSink = true;
    while (!release) std::this_thread::yield();
    finished = true;
  });
  std::thread writer([] { Debug::Log("from a worker"); });
  while (!inSink) std::this_thread::yield();
  std::thread remover([&] {
    Debug::RemoveSink(id);
    removed = true;
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(removed);
  release = true;
  remover.join();
  writer.join();
  EXPECT_TRUE(finished);
  EXPECT_TRUE(removed);
}

TEST(DebugSink, ASinkMayRemoveItselfWhileWriting) {
  int calls = 0;
  int id = 0;
  id = Debug::AddSink([&](LogLevel, const std::string&) {
    ++calls;
    Debug::RemoveSink(id);
  });
  Debug::Log("first");
  Debug::Log("second");
  EXPECT_EQ(calls, 1);
}
