// The service's requests with a fake editor: busy replies, reloads, the hand-back from the result
// work file, and replies kept apart per conversation.
#include "ServiceRequests.h"
#include "ServiceTexts.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

class ServiceRequestsTest : public testing::Test {
protected:
    void SetUp() override {
        const char* temp = std::getenv("TEMP");
        // One file for each test: CTest runs the tests of this suite side by side.
        m_resultFile = std::string(temp ? temp : "/tmp") + "/twin-service-result-" +
                       testing::UnitTest::GetInstance()->current_test_info()->name() + ".tmp";
        std::remove(m_resultFile.c_str());
    }
    void TearDown() override { std::remove(m_resultFile.c_str()); }

    void WriteResult(const std::string& bytes) {
        std::FILE* file = std::fopen(m_resultFile.c_str(), "wb");
        ASSERT_NE(file, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }

    // Every callback records into the fixture. Reload always answers "OK", and the result work
    // file is this test's own path.
    CServiceRequests::Editor Editor() {
        CServiceRequests::Editor editor;
        editor.log = [this](const std::string& line) { log.push_back(line); };
        editor.reload = [this](int digit) {
            reloads.push_back(digit);
            return std::string("OK");
        };
        editor.translate = [this](const std::string& text) { translated.push_back(text); };
        editor.resultWorkFile = [this] { return m_resultFile; };
        editor.postAdvise = [this] { ++advises; };
        editor.beep = [this] { ++beeps; };
        return editor;
    }

    std::string m_resultFile;
    std::vector<std::string> log, translated;
    std::vector<int> reloads;
    int advises = 0, beeps = 0;
    // Declared last, so the recorded vectors and counters are constructed before these callbacks
    // exist. m_resultFile is only set in SetUp, but the lambda reads it when called.
    CServiceRequests requests{Editor()};
};

TEST_F(ServiceRequestsTest, NoReplyBeforeAnyPoke) { EXPECT_FALSE(requests.Reply(1).has_value()); }

TEST_F(ServiceRequestsTest, TranslationIsHandedBackFromTheResultFileWithAnAdvise) {
    requests.OnPoke(1, "text");
    ASSERT_EQ(translated, std::vector<std::string>{"text"});
    EXPECT_TRUE(requests.InProgress());
    EXPECT_EQ(requests.Reply(1), std::string(kBusyReply));  // never the client's own text
    // Twelve bytes with a NUL inside: the reply "0trans" ends at that NUL.
    WriteResult(std::string("0trans\0after", 12));
    requests.OnExternalEnd(1);
    EXPECT_FALSE(requests.InProgress());
    EXPECT_EQ(requests.Reply(1), "0trans");
    EXPECT_EQ(requests.Reply(7), "0trans");  // a conversation that never poked reads the latest
    EXPECT_EQ(advises, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"text", "<<JC_END>>\n"}));
}

// The second poke while the first is running is not translated and reads busy. One advise has
// already been posted before the first request ends.
TEST_F(ServiceRequestsTest, APokeDuringARequestReadsBusyAndTheFirstStillGetsItsTranslation) {
    requests.OnPoke(1, "first");
    requests.OnPoke(2, "second");
    EXPECT_EQ(translated, std::vector<std::string>{"first"});
    EXPECT_EQ(requests.Reply(2), std::string(kBusyReply));
    EXPECT_EQ(advises, 1);
    WriteResult("one");
    requests.OnExternalEnd(1);
    EXPECT_EQ(requests.Reply(1), "one");
    EXPECT_EQ(requests.Reply(2), std::string(kBusyReply));  // not the first one's translation
    requests.OnPoke(2, "second");
    EXPECT_EQ(translated.back(), "second");
}

// OnExternalEnd(0) is a failure: the reply stays the client's own text, with a beep and the abend
// line logged, and no advise.
TEST_F(ServiceRequestsTest, FailureKeepsTheTextWithoutAdvise) {
    requests.OnPoke(1, "text");
    requests.OnExternalEnd(0);
    EXPECT_FALSE(requests.InProgress());
    EXPECT_EQ(requests.Reply(1), "text");
    EXPECT_EQ(advises, 0);
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(log.back(), "<<JC_ABEND>>\n");
}

// No result file is written, so reading it fails. The request still ends, with a beep and a log
// line naming the file.
TEST_F(ServiceRequestsTest, AMissingResultFileLeavesTheReplyAndIsLogged) {
    requests.OnPoke(1, "text");
    requests.OnExternalEnd(1);
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(log.back(), m_resultFile + " がオープンできません");
    EXPECT_FALSE(requests.InProgress());
}

TEST_F(ServiceRequestsTest, ReloadAnswersAtOnceWithoutTranslationOrAdvise) {
    // A framed reload request goes to the reload callback with its digit, and that callback's
    // answer is the reply at once.
    requests.OnPoke(3, "\x1b\x1b\x1bReload2\x1b\x1b\x1b");
    EXPECT_EQ(reloads, std::vector<int>{2});
    EXPECT_TRUE(translated.empty());
    EXPECT_FALSE(requests.InProgress());
    EXPECT_EQ(requests.Reply(3), "OK");
    EXPECT_EQ(advises, 0);
}

// After the disconnect, conversation 1 keeps no reply of its own. Any other conversation still
// reads the latest translation.
TEST_F(ServiceRequestsTest, AHungUpPokerLeavesNoReplyBehindButTheLatestIsTheTranslation) {
    requests.OnPoke(1, "text");
    requests.OnDisconnect(1);
    WriteResult("done");
    requests.OnExternalEnd(1);
    EXPECT_EQ(requests.Reply(5), "done");
    requests.OnPoke(1, "again");  // a new conversation with the old handle starts afresh
    EXPECT_EQ(translated.back(), "again");
}

} // namespace
