#include "engine/storage/BackgroundWriter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <optional>
#include <string>
#include <thread>

#include "engine/storage/Files.h"
#include "tests/engine/storage/TempDir.h"

using Engine::BackgroundWriter;

namespace {

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

std::string Read(const std::filesystem::path& file) {
    auto text = Engine::Files::ReadText(file);
    return text ? *text : "<absent>";
}

// A job that waits until it is let go, so a test can hold the worker in the middle of one.
struct Gate {
    std::promise<void> open;
    std::shared_future<void> opened = open.get_future().share();
    std::atomic<bool> entered = false;
    BackgroundWriter::MakeBytes Job(std::string text) {
        return [this, text] {
            entered = true;
            opened.wait();
            return Bytes(text);
        };
    }
    void WaitEntered() const {
        while (!entered) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
};

}  // namespace

TEST(BackgroundWriterTest, WritesInOrderAndReportsEachJob) {
    Engine::Testing::TempDir dir;
    BackgroundWriter writer;
    const uint64_t first = writer.Write(dir / "a.txt", [] { return Bytes("one"); });
    // A job that makes no bytes fails and leaves the file as it was.
    ASSERT_TRUE(Engine::Files::WriteAtomic(dir / "b.txt", std::string_view("old")));
    const uint64_t second = writer.Write(dir / "b.txt", [] { return std::vector<uint8_t>{}; });
    writer.Flush();
    EXPECT_EQ(Read(dir / "a.txt"), "one");
    EXPECT_EQ(Read(dir / "b.txt"), "old");
    const auto results = writer.TakeResults();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].ticket, first);
    EXPECT_TRUE(results[0].written);
    EXPECT_EQ(results[1].ticket, second);
    EXPECT_FALSE(results[1].written);
    EXPECT_TRUE(writer.TakeResults().empty());
}

TEST(BackgroundWriterTest, ANewerJobForAFileReplacesOneNotStarted) {
    Engine::Testing::TempDir dir;
    BackgroundWriter writer;
    Gate gate;
    writer.Write(dir / "hold.txt", gate.Job("held"));
    gate.WaitEntered();
    writer.Write(dir / "f.txt", [] { return Bytes("older"); });
    const uint64_t newer = writer.Write(dir / "f.txt", [] { return Bytes("newer"); });
    gate.open.set_value();
    writer.Flush();
    EXPECT_EQ(Read(dir / "f.txt"), "newer");
    const auto results = writer.TakeResults();
    ASSERT_EQ(results.size(), 2u);  // the held job and the newer one; the older never ran
    EXPECT_EQ(results[1].ticket, newer);
}

TEST(BackgroundWriterTest, ForgettingAFileDropsItsJobAndWaitsForOneRunning) {
    Engine::Testing::TempDir dir;
    BackgroundWriter writer;
    Gate gate;
    writer.Write(dir / "running.txt", gate.Job("late"));
    gate.WaitEntered();
    writer.Write(dir / "queued.txt", [] { return Bytes("never"); });
    writer.Forget(dir / "queued.txt");
    auto forgotten = std::async(std::launch::async, [&] { writer.Forget(dir / "running.txt"); });
    EXPECT_EQ(forgotten.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout)
        << "Forget returned while the file was being written";
    gate.open.set_value();
    forgotten.get();
    // Once Forget is back the file can be deleted for good.
    EXPECT_EQ(Read(dir / "running.txt"), "late");
    ASSERT_TRUE(Engine::Files::Delete(dir / "running.txt"));
    writer.Flush();
    EXPECT_EQ(Read(dir / "running.txt"), "<absent>");
    EXPECT_EQ(Read(dir / "queued.txt"), "<absent>");
}

// At rename time the temporary holds every byte and the file itself is not there yet: a crash
// leaves the file whole or absent.
TEST(BackgroundWriterTest, AFileIsWholeOrAbsent) {
    Engine::Testing::TempDir dir;
    const std::string text(200000, 'x');
    std::atomic<bool> seen = false;
    std::string atRename;
    bool targetThere = true;
    Engine::Files::SetBeforeRenameHook([&](const std::filesystem::path& temporary) {
        atRename = Read(temporary);
        targetThere = Engine::Files::Exists(dir / "big.txt");
        seen = true;
    });
    {
        BackgroundWriter writer;
        writer.Write(dir / "big.txt", [&] { return Bytes(text); });
        writer.Flush();
    }
    Engine::Files::SetBeforeRenameHook({});
    ASSERT_TRUE(seen);
    EXPECT_EQ(atRename.size(), text.size());
    EXPECT_FALSE(targetThere);
    EXPECT_EQ(Read(dir / "big.txt"), text);
}

TEST(BackgroundWriterTest, NothingGivenIsLostWhenTheWriterGoesAway) {
    Engine::Testing::TempDir dir;
    {
        BackgroundWriter writer;
        for (int i = 0; i < 20; ++i) {
            writer.Write(dir / (std::to_string(i) + ".txt"), [i] {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return Bytes(std::to_string(i * i));
            });
        }
    }
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Read(dir / (std::to_string(i) + ".txt")), std::to_string(i * i));
}

TEST(BackgroundWriterTest, FlushAllWaitsForEveryWriter) {
    Engine::Testing::TempDir dir;
    BackgroundWriter one, two;
    one.Write(dir / "1.txt", [] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return Bytes("1");
    });
    two.Write(dir / "2.txt", [] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return Bytes("2");
    });
    BackgroundWriter::FlushAll();
    EXPECT_EQ(Read(dir / "1.txt"), "1");
    EXPECT_EQ(Read(dir / "2.txt"), "2");
}

namespace {

// Made before main, so it goes after every static made while the program runs: the writer in it
// is let go at exit after the writers' own bookkeeping would have been, had that been a static.
std::optional<BackgroundWriter> writerGoingAtExit;

}  // namespace

// A writer still alive when the program exits (a scene's store when the runtime was not shut
// down) finishes its write and goes without touching freed memory; the sanitizers would fail the
// program's exit otherwise.
TEST(BackgroundWriterTest, AWriterLeftToTheProgramsExitGoesCleanly) {
    Engine::Testing::TempDir dir;
    writerGoingAtExit.emplace();
    const auto file = dir.path() / "late.txt";
    writerGoingAtExit->Write(file, [] { return Bytes("late"); });
    writerGoingAtExit->Flush();
    EXPECT_EQ(Read(file), "late");
}

// Flushing every writer also hands each one's results to its owner, so what follows a write
// (a count stored once its picture is on disk) is there when a driver looks.
TEST(BackgroundWriterTest, FlushAllHandsTheResultsToTheOwner) {
    Engine::Testing::TempDir dir;
    BackgroundWriter writer;
    std::vector<BackgroundWriter::Result> taken;
    writer.SetResultTaker([&] {
        for (const BackgroundWriter::Result& result : writer.TakeResults()) taken.push_back(result);
    });
    writer.Write(dir / "a.bin", [] { return std::vector<uint8_t>{1, 2, 3}; });
    BackgroundWriter::FlushAll();
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_TRUE(taken[0].written);
    EXPECT_EQ(taken[0].file, dir / "a.bin");
}
