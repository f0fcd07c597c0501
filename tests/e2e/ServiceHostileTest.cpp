// Clients that misbehave towards the translation service: none may stop the editor, leave a
// request behind or give one client another's translation.
#include "ServiceEditor.h"
#include "SettingsStore.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

const char kCat[] = "吾輩は猫である。";
const char kName[] = "名前はまだ無い。";
const char kPlace[] = "どこで生れたか見当がつかぬ。";

void Pump(DWORD milliseconds) {
    const DWORD start = ::GetTickCount();
    while (::GetTickCount() - start < milliseconds) {
        MSG msg;
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            ::DispatchMessageW(&msg);
        ::Sleep(5);
    }
}

class ServiceHostileTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        CSettingsStore store = EditorStore();
        store.WriteInt(SettingKey::DirectJtoC, 0);
    }
    void SetUp() override {
        ASSERT_TRUE(m_editor.Ready());
        ASSERT_TRUE(m_client.Connect(m_editor.ServiceName()));
    }
    // The editor takes messages and still translates correctly.
    void ExpectHealthy() {
        EXPECT_TRUE(m_editor.Answers());
        CServiceClient fresh;
        ASSERT_TRUE(fresh.Connect(m_editor.ServiceName()));
        EXPECT_EQ(TranslateThrough(fresh, kName), EnginesOwnTranslation(0, kName));
    }
    ServiceEditor m_editor{61, L"/JC"};
    CServiceClient m_client;
};

TEST_F(ServiceHostileTest, ARequestBeforeAnyPokeGetsNoReply) {
    EXPECT_FALSE(m_client.Request(5000).has_value());
    ExpectHealthy();
}

TEST_F(ServiceHostileTest, APokeWithoutTerminatorIsReadNoFurtherThanItsData) {
    ASSERT_TRUE(m_client.Poke(kCat));  // no zero byte
    std::optional<std::string> reply = TranslateThrough(m_client, kCat);
    ASSERT_TRUE(reply);
    EXPECT_EQ(*reply, EnginesOwnTranslation(0, kCat));
}

TEST_F(ServiceHostileTest, BinaryPokesAreTakenAsTextUpToTheirFirstZero) {
    std::string binary;
    unsigned seed = 7;
    for (int i = 0; i < 65536; ++i) {
        seed = seed * 1103515245u + 12345u;
        binary += char(1 + (seed >> 16) % 255);
    }
    binary[40000] = '\0';
    EXPECT_TRUE(m_client.Poke(binary));
    std::optional<std::string> reply = TranslateThrough(m_client, binary.substr(0, 2000));
    EXPECT_TRUE(reply.has_value());
    ExpectHealthy();
}

TEST_F(ServiceHostileTest, ATenMegabytePokeIsRefusedAndChangesNothing) {
    ASSERT_EQ(TranslateThrough(m_client, kCat), EnginesOwnTranslation(0, kCat));
    EXPECT_FALSE(m_client.Poke(std::string(10 << 20, 'a')));
    EXPECT_EQ(m_client.Request(), EnginesOwnTranslation(0, kCat));
    ExpectHealthy();
}

// Clients on threads of their own, each with its own DDE instance, translating at the same time:
// pokes arrive while another's request is in progress and read the busy reply until theirs is
// taken, and no client ever reads another's translation.
std::vector<std::optional<std::string>> TranslateAtOnce(const std::string& service,
                                                         const std::vector<std::string>& texts) {
    std::vector<std::optional<std::string>> replies(texts.size());
    std::vector<std::thread> threads;
    std::atomic<size_t> finished{0};
    for (size_t i = 0; i < texts.size(); ++i) {
        threads.emplace_back([&, i] {
            CServiceClient client;
            if (client.Connect(service))
                replies[i] = TranslateThrough(client, texts[i]);
            ++finished;
        });
    }
    // A connect asks every top-level window, this thread's DDE windows among them.
    while (finished < texts.size())
        Pump(10);
    for (std::thread& thread : threads)
        thread.join();
    return replies;
}

TEST_F(ServiceHostileTest, TwoPokesInQuickSuccessionEachGetTheirOwnTranslation) {
    std::string longText;
    for (int i = 0; i < 40; ++i)
        longText += std::string(kCat) + kName + kPlace;
    const std::vector<std::string> texts = {longText, kName};
    std::vector<std::optional<std::string>> replies = TranslateAtOnce(m_editor.ServiceName(), texts);
    for (size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(replies[i], EnginesOwnTranslation(0, texts[i])) << i;
}

TEST_F(ServiceHostileTest, AClientThatHangsUpInTheMiddleLeavesNothingPending) {
    ASSERT_TRUE(m_client.PokeWithoutWaiting(std::string(kPlace) + '\0'));
    m_client.Disconnect();
    Pump(200);
    ExpectHealthy();
}

TEST_F(ServiceHostileTest, ManyClientsAtOnceEachGetTheirOwnTranslation) {
    const std::vector<std::string> texts = {kCat, kName, kPlace, std::string(kCat) + kName,
                                            std::string(kName) + kPlace, std::string(kPlace) + kCat};
    std::vector<std::optional<std::string>> replies = TranslateAtOnce(m_editor.ServiceName(), texts);
    for (size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(replies[i], EnginesOwnTranslation(0, texts[i])) << i;
    ExpectHealthy();
}

} // namespace
