/*
 * Checks that Prefs keeps its values in an SQLite file through restarts, kills, damage and failing
 * writes. Calling Open again on the same path stands in for a new run of the program, and what it
 * then reads is what reached the file. The kill tests fork a writer process and inspect the file
 * after its death. Most tests end on the error log, because a healthy store must stay silent and a
 * failing one must report itself.
 */
#include "engine/store/Prefs.h"

#include <sys/wait.h>
#include <unistd.h>

#include <sqlite3.h>

#include <csignal>

#include "engine/assets/Resources.h"
#include "tests/support/EngineTest.h"
#include "tests/support/StoreFile.h"

namespace test {
namespace {

class Preferences : public EngineTest {
protected:
    std::filesystem::path file = temp.path() / "data/prefs.sqlite";
};

TEST_F(Preferences, KeepEveryTypeAcrossRuns) {
    // The explicit length of 31 bytes keeps the text after the embedded null, which a plain
    // literal would lose; the é counts as two bytes. Used as both key and value, it shows that
    // neither is pasted into SQL nor cut at the null.
    const std::string awkward = std::string("it's'); DROP TABLE prefs;--\0 é", 31);
    Prefs::Open(file);
    Prefs::SetInt("Int", -7);
    Prefs::SetFloat("Whole", 1);
    Prefs::SetString(awkward, awkward);
    Prefs::SetInt("Gone", 1);
    Prefs::DeleteKey("Gone");

    Prefs::Open(file);
    EXPECT_EQ(Prefs::GetInt("Int"), -7);
    EXPECT_EQ(Prefs::GetFloat("Whole"), 1);
    EXPECT_EQ(Prefs::GetString(awkward), awkward);
    EXPECT_EQ(Prefs::GetInt("Gone", 3), 3);
    // A value stored as another type counts as absent, so the default comes back and not "-7".
    EXPECT_EQ(Prefs::GetString("Int", "other type"), "other type");

    Prefs::DeleteAll();
    Prefs::Open(file);
    EXPECT_FALSE(Prefs::HasKey("Int"));
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(Preferences, OnlyAChangeReachesTheFile) {
    Prefs::Open(file);
    Prefs::SetInt("Int", 0);
    Prefs::SetFloat("Float", 0.5f);
    Prefs::SetString("Text", "a");
    // Another connection sees the file's version move with every change committed there.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // Yields -1 if the query gives no row. Two failed reads would look like an unchanged file, but
    // the cases that expect a change would then fail.
    const auto version = [&] {
        int seen = -1;
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(other, "PRAGMA data_version", -1, &statement, nullptr);
        if (sqlite3_step(statement) == SQLITE_ROW) seen = sqlite3_column_int(statement, 0);
        sqlite3_finalize(statement);
        return seen;
    };
    // The rows build on each other and must stay in order: Int becomes 1 before the same 1 is
    // written as a float, and New is created before it is deleted.
    const std::tuple<const char*, std::function<void()>, bool> cases[] = {
        {"the same int", [] { Prefs::SetInt("Int", 0); }, false},
        {"the same float", [] { Prefs::SetFloat("Float", 0.5f); }, false},
        {"the same text", [] { Prefs::SetString("Text", "a"); }, false},
        {"a missing key deleted", [] { Prefs::DeleteKey("Missing"); }, false},
        {"another int", [] { Prefs::SetInt("Int", 1); }, true},
        {"the same value as another type", [] { Prefs::SetFloat("Int", 1); }, true},
        {"a new key of the default value", [] { Prefs::SetInt("New", 0); }, true},
        {"a key deleted", [] { Prefs::DeleteKey("New"); }, true},
    };
    for (const auto& [what, write, changes] : cases) {
        const int before = version();
        write();
        EXPECT_EQ(version() != before, changes) << what;
    }
    sqlite3_close(other);
    Prefs::Open(file);
    EXPECT_EQ(Prefs::GetFloat("Int"), 1);
    EXPECT_FALSE(Prefs::HasKey("New"));
}

TEST_F(Preferences, LoseNoReturnedWriteWhenTheProcessIsKilled) {
    // Longer than SQLite's default page of 4096 bytes, so the text spans several pages and a
    // half-finished write would show up as mixed letters.
    constexpr int kTextLength = 9000;
    int acknowledgements[2];
    ASSERT_EQ(pipe(acknowledgements), 0);
    const pid_t writer = fork();
    if (writer == 0) {
        Prefs::Open(file);
        for (int i = 1;; ++i) {
            Prefs::SetString("Text", std::string(kTextLength, static_cast<char>('a' + i % 26)));
            Prefs::SetInt(Concat("Key", i), i);
            // The number is sent only after both writes have returned, so each number the parent
            // reads stands for writes that must survive. _exit keeps the child from running the
            // rest of the test program.
            if (write(acknowledgements[1], &i, sizeof i) < 0) _exit(1);
        }
    }
    // While the parent holds the writing end open, read would never report the end of the pipe and
    // the loop below would hang after the child's death.
    close(acknowledgements[1]);
    int returned = 0;
    while (read(acknowledgements[0], &returned, sizeof returned) > 0) {
        // The child may get further before the signal lands. The loop goes on draining the pipe,
        // so returned ends as the last number acknowledged, 400 or more.
        if (returned == 400) kill(writer, SIGKILL);
    }
    close(acknowledgements[0]);
    waitpid(writer, nullptr, 0);

    Prefs::Open(file);
    ASSERT_GE(returned, 400);
    for (int i = 1; i <= returned; ++i) ASSERT_EQ(Prefs::GetInt(Concat("Key", i)), i);
    const std::string text = Prefs::GetString("Text", "?");
    // The letter itself is not checked, because a later text may have been committed without being
    // acknowledged. Whichever it is, it must be whole; the default "?" fails on its length.
    EXPECT_EQ(text, std::string(kTextLength, text[0]));
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(Preferences, ADamagedFileIsKeptAsideAndAFreshStoreTakesOver) {
    Prefs::Open(file);
    Prefs::SetInt("Bank", 5);
    Prefs::Close();
    std::string mangled = *ReadFile(file);
    // The first 4096 bytes, with the file header, stay intact, so SQLite still takes the file for
    // a database and finds it malformed only further in.
    std::fill(mangled.begin() + 4096, mangled.end(), 'x');
    // Sound to SQLite, but a key could have two rows and be read as either.
    const std::filesystem::path keyless = temp.path() / "keyless.sqlite";
    RunSql(keyless,
           "CREATE TABLE prefs (key TEXT, value); INSERT INTO prefs VALUES ('Bank', 1), ('Bank', 2)");

    // Each round puts another bad file in the store's place. The suffixes count up because the
    // copies set aside in earlier rounds are kept, not overwritten.
    for (const auto& [content, aside, why] : {std::tuple{std::string(500, 'x'), ".corrupt", "not a database"},
                                              {mangled, ".corrupt2", "malformed"},
                                              {*ReadFile(keyless), ".corrupt3", "lacks the key"}}) {
        temp.Write("data/prefs.sqlite", content);
        Prefs::Open(file);
        EXPECT_THAT(std::exchange(log.errors, {}),
                    ElementsAre(AllOf(HasSubstr("not a valid preferences store"), HasSubstr(why))));
        EXPECT_EQ(*ReadFile(file.string() + aside), content);
        EXPECT_FALSE(Prefs::HasKey("Bank"));

        Prefs::SetInt("Bank", 9);
        Prefs::Open(file);
        EXPECT_EQ(Prefs::GetInt("Bank"), 9);
        // Lets go of the file before the next round writes over it.
        Prefs::Close();
    }
}

TEST_F(Preferences, WorkInMemoryWhereNoFileCanBeMade) {
    // The parent path is an ordinary file, so nothing can be created beneath it.
    Prefs::Open(temp.Write("file", "") / "prefs.sqlite");
    Prefs::SetInt("Bank", 2);
    EXPECT_EQ(Prefs::GetInt("Bank"), 2);
    EXPECT_FALSE(Prefs::CanSave());
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("progress will not be saved")));
}

TEST_F(Preferences, AStoreThatCannotBeWrittenKeepsWhatItHoldsAndSaysWhy) {
    using Fault = StoreFaults::Fault;
    const std::tuple<Fault, const char*> cases[] = {{Fault::ReadOnlyFile, "cannot write to"},
                                                    {Fault::ReadOnlyFolder, "cannot write to"},
                                                    {Fault::FullDisk, "database or disk is full"}};
    for (const auto& [fault, cause] : cases) {
        Prefs::Open(file);
        Prefs::SetInt("Bank", 5);
        Prefs::Close();
        {
            // The fault lasts until the end of this block, so the Open after it finds a working
            // disk again.
            const StoreFaults faults(fault);
            Prefs::Open(file);
            EXPECT_EQ(Prefs::GetInt("Bank"), 5) << cause;
            Prefs::SetInt("Bank", 6);
            Prefs::SetInt("Bank", 7);
            EXPECT_EQ(Prefs::GetInt("Bank"), 7) << "the run goes on";
            EXPECT_FALSE(Prefs::CanSave());
            EXPECT_THAT(Prefs::SaveProblem(), AllOf(HasSubstr(file.string()), HasSubstr(cause)));
            // Two writes were attempted, yet the cause is logged once. Emptying the log here lets
            // the next round count its own errors.
            EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre(HasSubstr(cause)));
        }
        Prefs::Open(file);
        // The 7 lived only in memory; the file still has the 5 written before the fault.
        EXPECT_EQ(Prefs::GetInt("Bank"), 5) << "the file keeps what it had, unharmed";
        EXPECT_TRUE(Prefs::CanSave());
    }
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(Preferences, WritesTakenTogetherSurviveAKillAllOrNotAtAll) {
    Prefs::Open(file);
    Prefs::SetInt("Before", 1);
    // An SQLite connection must not be carried across a fork, so the store is closed first and the
    // child opens its own.
    Prefs::Close();
    const pid_t writer = fork();
    if (writer == 0) {
        Prefs::Open(file);
        Prefs::Together([] {
            Prefs::SetInt("First", 1);
            Prefs::SetInt("Second", 2);
            // Dies after both writes but before Together can return, which is when the pair is
            // still uncommitted.
            kill(getpid(), SIGKILL);
        });
        _exit(1);
    }
    int status = 0;
    waitpid(writer, &status, 0);
    // Tells death by the signal from the _exit(1) above, which would mean the transaction had run
    // to its end.
    ASSERT_TRUE(WIFSIGNALED(status));

    Prefs::Open(file);
    EXPECT_EQ(Prefs::GetInt("Before"), 1);
    EXPECT_FALSE(Prefs::HasKey("First") || Prefs::HasKey("Second"));
    Prefs::Together([] {
        Prefs::SetInt("First", 1);
        Prefs::SetInt("Second", 2);
    });
    Prefs::Open(file);
    EXPECT_EQ(Prefs::GetInt("First") + Prefs::GetInt("Second"), 3);
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(Preferences, EachCommitIsHeardWithTheFileHoldingIt) {
    Prefs::Open(file);
    std::vector<std::string> heard;
    Prefs::WatchCommits([&] {
        // Reads from the file and not through Prefs, so a notice that came before the commit would
        // show old values. -1 stands for a missing key: "1-1" is A = 1 without B, and "-13" is B =
        // 3 once A is deleted.
        heard.push_back(Concat(ReadStoredInt(file, "A").value_or(-1), ReadStoredInt(file, "B").value_or(-1)));
    });
    Prefs::SetInt("A", 1);
    Prefs::Together([] {
        Prefs::SetInt("A", 2);
        Prefs::SetInt("B", 3);
    });
    Prefs::DeleteKey("A");
    // An empty callback ends the watching, so the last write goes unheard. It also drops the
    // reference to the local vector before that goes out of scope.
    Prefs::WatchCommits({});
    Prefs::SetInt("B", 4);
    EXPECT_THAT(heard, ElementsAre("1-1", "23", "-13")) << "a transaction once, when whole";
}

}  // namespace
}  // namespace test
