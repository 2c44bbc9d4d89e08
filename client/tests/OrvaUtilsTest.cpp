/*
 * Checks three helpers: a bit set with a hex text form, a lock that admits many readers or one
 * writer, and server settings kept as text under a registry key. The lock tests run real threads,
 * so a count left unbalanced shows as a hang rather than as a failed expectation. The settings
 * test saves with one object, loads with another, then edits the stored text by hand to pin down
 * how odd values are read.
 */
#include "client/OrvaUtils.h"
#include "platform/rtl/Exception.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

TEST(TExtSet, FacilitySetShapeAndHex) {
  TExtSet s(1249);
  // 1249 elements fill 156 bytes and one bit of a 157th, so the last mask is 1. The hex text has 2
  // * 157 = 314 digits and ends in "01" even after Fill, because the unused bits stay clear.
  EXPECT_EQ(s.ByteCount(), 157);
  EXPECT_EQ(s.LastMask(), 1);
  EXPECT_EQ(s.LastElement(), 1248);
  s.Fill();
  EXPECT_TRUE(s.Contains(0));
  EXPECT_TRUE(s.Contains(1248));
  EXPECT_FALSE(s.Contains(1249));
  EXPECT_FALSE(s.Contains(-1));
  const QString hex = s.ToHex();
  EXPECT_EQ(hex.size(), 314);
  EXPECT_TRUE(hex.endsWith("ff01"));

  TExtSet t(1249);
  // Elements outside 0 to 1248 are ignored without an error, so the set stays empty.
  t.Include(-1);
  t.Include(1249);
  EXPECT_EQ(t.ToHex(), QString(314, '0'));
  t.Include(0);
  t.Include(9);
  t.Include(1248);
  // Element 0 is bit 0 of the first byte ("01"), element 9 is bit 1 of the second ("02").
  EXPECT_TRUE(t.ToHex().startsWith("0102"));
  TExtSet u(1249);
  u.FromHex(t.ToHex().toUpper());
  EXPECT_EQ(u, t);
  u.FromHex("8");  // odd final digit ignored
  EXPECT_EQ(u.ToHex(), QString(314, '0'));
  u.FromHex("ff");  // shorter text: leading bytes only
  EXPECT_TRUE(u.Contains(7));
  EXPECT_FALSE(u.Contains(8));
  u.FromHex("");
  EXPECT_FALSE(u.Contains(7));
  TExtSet empty(0);
  EXPECT_EQ(empty.ByteCount(), 0);
  empty.Fill();
  EXPECT_EQ(empty.ToHex(), "");
}

TEST(TExtSet, SetOperations) {
  TExtSet a(20), b(20), small(8);
  a.Include(1);
  a.Include(15);
  b.Include(15);
  b.Include(19);
  TExtSet c(20);
  c.AssignSet(a);
  c.Union(b);
  EXPECT_TRUE(c.Contains(1) && c.Contains(15) && c.Contains(19));
  // 15 goes too, although b also brought it in: the union does not remember where an element came
  // from.
  c.Subtract(a);
  EXPECT_FALSE(c.Contains(1) || c.Contains(15));
  EXPECT_TRUE(c.Contains(19));
  small.Include(3);
  c.AssignSet(small);  // bytes beyond the shorter set are zeroed
  EXPECT_TRUE(c.Contains(3));
  EXPECT_FALSE(c.Contains(19));
}

TEST(TSharedData, WriterWaitsForReadersAndHoldsNewReadersOut) {
  TSharedData guard;
  std::atomic<int> step{0};
  std::vector<int> order;
  std::mutex om;
  auto note = [&](int v) {
    // The list has its own mutex, so recording the order does not depend on the lock under test.
    std::lock_guard<std::mutex> l(om);
    order.push_back(v);
  };
  guard.BeginRead();
  guard.BeginRead();  // two readers inside (same thread stands for two)
  std::thread writer([&] {
    guard.BeginWrite();
    note(2);
    std::this_thread::sleep_for(30ms);
    note(3);
    guard.EndWrite();
  });
  std::this_thread::sleep_for(30ms);  // the writer is waiting now
  std::thread lateReader([&] {
    guard.BeginRead();
    note(4);
    guard.EndRead();
  });
  std::this_thread::sleep_for(30ms);
  // Noted while both reads are still held, so 1 must come before the writer's 2. A late reader let
  // in past the waiting writer would have put its 4 first.
  note(1);
  guard.EndRead();
  guard.EndRead();
  writer.join();
  lateReader.join();
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
}

TEST(TSharedData, WriterThreadMayReadAndNest) {
  TSharedData guard;
  guard.BeginWrite();
  guard.BeginRead();
  guard.BeginWrite();
  guard.EndWrite();
  guard.EndRead();
  guard.EndWrite();
  // The guard is free again: another thread can write.
  std::thread t([&] {
    // Blocks forever if the nested calls above left a count behind.
    TSharedData::WriteSection w(guard);
  });
  t.join();
  SUCCEED();
}

TEST(TSharedData, ManyThreadsKeepCountsExact) {
  TSharedData guard;
  long value = 0;
  std::atomic<int> readersInside{0};
  std::atomic<bool> overlap{false};
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([&, t] {
      for (int i = 0; i < 2000; ++i) {
        // i + t runs through 2000 consecutive values, so exactly 500 of them divide by 4 in each
        // thread, whatever t is.
        if ((i + t) % 4 == 0) {
          TSharedData::WriteSection w(guard);
          if (readersInside.load() != 0)
            overlap = true;
          // A plain long on purpose: two writers inside at once could lose an increment and miss
          // the final 4000.
          ++value;
        } else {
          TSharedData::ReadSection r(guard);
          ++readersInside;
          volatile long v = value;
          (void)v;
          // Must drop before r is destroyed, otherwise a writer entering next could see a reader
          // that has already left.
          --readersInside;
        }
      }
    });
  for (auto& th : threads)
    th.join();
  EXPECT_FALSE(overlap);
  EXPECT_EQ(value, 8 * 500);
}

#include "platform/os/Registry.h"
#include "platform/testkit/TestEnv.h"

TEST(TServerParams, StoredAsTextWithTheDocumentedReadingRules) {
  qputenv("VIVUR_MACHINE_CONFIG_DIR", testkit::tempDir().toUtf8());
  const QString key = "\\Software\\Orva\\VivUR\\Srv";
  TServerParams p(key);
  p.DisconnectIdleUsers = true;
  p.IdleUserHours = 3;
  p.MultiLoginControl = 2;
  p.FetchTimeOut = 45;
  p.Save();
  {
    TRegistry reg(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(reg.OpenKeyReadOnly(key));
    EXPECT_EQ(reg.ReadString("DisconnectIdleUsers"), "1");
    // False is stored as empty text, not as "0", which is why a "0" written by hand further down
    // reads as true.
    EXPECT_EQ(reg.ReadString("OwnersAllowedIdle"), "");
    EXPECT_EQ(reg.ReadString("FetchTimeOut"), "45");
  }
  TServerParams q(key);
  q.Load();
  EXPECT_TRUE(q.DisconnectIdleUsers);
  EXPECT_EQ(q.IdleUserHours, 3);
  EXPECT_EQ(q.MultiLoginControl, 2);
  EXPECT_EQ(q.FetchTimeOut, 45);
  {
    TRegistry reg(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(reg.OpenKey(key, false));
    reg.WriteString("OwnersAllowedIdle", "0");  // any non-empty text is true
    reg.WriteString("FetchTimeOut", "abc");     // keeps the loaded value
    reg.WriteString("IdleUserHours", "x");      // reads as 0
  }
  q.Load();
  EXPECT_TRUE(q.OwnersAllowedIdle);
  // 45 comes from the first Load; falling back to the default would give 30.
  EXPECT_EQ(q.FetchTimeOut, 45);
  EXPECT_EQ(q.IdleUserHours, 0);
  // No key path: nothing stored, defaults kept.
  TServerParams general{QString()};
  general.Load();
  EXPECT_EQ(general.FetchTimeOut, 30);
  EXPECT_FALSE(general.HasKey());
  qunsetenv("VIVUR_MACHINE_CONFIG_DIR");
}
