// Tonekit.dll as an input method binds it: exports by name and ordinal, and calls that show
// nothing.
#include "InstalledFiles.h"
#include "Tonekit.h"

#include <gtest/gtest.h>

namespace {

class TonekitExports : public ::testing::Test {
protected:
    // The module is loaded in the member initializer; SetUp fails the test if it was not found.
    void SetUp() override { ASSERT_NE(m_module, nullptr); }
    void TearDown() override {
        if (m_module)
            ::FreeLibrary(m_module);
    }
    // FARPROC goes through void* to reach the typed pointer; a missing export gives null.
    template <typename Function> Function Bind(const char* name) {
        return reinterpret_cast<Function>(
            reinterpret_cast<void*>(::GetProcAddress(m_module, name)));
    }

    HMODULE m_module = ::LoadLibraryW(InstalledFile(L"Tonekit.dll").c_str());
};

} // namespace

TEST_F(TonekitExports, NamesAndOrdinalsAreTheInputMethodsOnes) {
    struct Export {
        const char* name;
        WORD ordinal;
    } exports[] = {{"Tonekittom", 2},
                   {"GBSoupinKeyCustom", 3},
                   {"GBKeyTypeCreate", 4},
                   {"GBKeyHairetuCrt", 8}};
    // Each name must resolve, and its ordinal must give the same address.
    for (const Export& e : exports) {
        FARPROC byName = ::GetProcAddress(m_module, e.name);
        EXPECT_NE(byName, nullptr) << e.name;
        EXPECT_EQ(::GetProcAddress(m_module, MAKEINTRESOURCEA(e.ordinal)), byName) << e.name;
    }
    // Ordinals 1, 5, 6 and 7 must export nothing.
    for (WORD unused : {1, 5, 6, 7})
        EXPECT_EQ(::GetProcAddress(m_module, MAKEINTRESOURCEA(unused)), nullptr) << unused;
}

TEST_F(TonekitExports, CallsWithoutATableOrWithAnUnknownKindEndAtOnceWithTwo) {
    // A null table, or a kind of 0 or -1, makes each call return 2 at once.
    EXPECT_EQ(Bind<TonekittomFn>("Tonekittom")(nullptr, nullptr, 0), 2);
    EXPECT_EQ(Bind<TonekittomFn>("Tonekittom")(nullptr, "", 0), 2);
    EXPECT_EQ(Bind<GBSoupinKeyCustomFn>("GBSoupinKeyCustom")(nullptr, nullptr), 2);
    EXPECT_EQ(Bind<GBKeyHairetuCrtFn>("GBKeyHairetuCrt")(nullptr, 0), 2);
    EXPECT_EQ(Bind<GBKeyHairetuCrtFn>("GBKeyHairetuCrt")(nullptr, -1), 2);
}
