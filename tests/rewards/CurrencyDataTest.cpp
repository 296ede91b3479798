// The saved amount of a currency: its key, a restart, and the fall-back to the backup when the save is broken.
#include "rewards/CurrencyData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/Orca.h"
#include "persistence/KeeperSystem.h"
#include "persistence/SaveSystem.h"
#include "platform/storage/FileSystem.h"
#include "rewards/CurrencySystem.h"

namespace OrcaWorks::TrailKnot::Currencies {
namespace {

class CurrencyDataTest : public Testing::SaveTest {
protected:
    // Needs the registry, so CreateRegistry or a restart has to come first. Each call registers a
    // new object that carries no amount of its own, so an amount seen after a restart comes from
    // storage.
    static std::shared_ptr<CurrencyData> Gold() {
        auto gold = std::make_shared<CurrencyData>();
        gold->key = "GOLD";
        Systems::Orca::GetSystem<CurrencySystem>()->SetCurrencyAssets({gold});
        return gold;
    }
};

TEST_F(CurrencyDataTest, GoldIsSavedUnderItsKeyAndComesBackAfterARestart) {
    CreateRegistry();
    Gold()->AddCurrency(3);
    // The fall-back of -1 tells a missing entry apart from a saved zero.
    EXPECT_EQ(Saves().Get<double>("Orca.Currency.GOLD", -1.0), 3.0);
    Pause();
    RestartApplication();
    EXPECT_DOUBLE_EQ(Gold()->Currency(), 3.0);
}

TEST_F(CurrencyDataTest, ABrokenSaveFileFallsBackToTheBackupWithTheGold) {
    CreateRegistry();
    Gold()->AddCurrency(5);
    Pause();
    RestartApplication();
    // The damage is done after the restart and before the amount is first asked for, so the 5
    // cannot come from the object that earned it.
    Platform::FileSystem::WriteAllBytes(SaveFile(), {'{', '{', 0x01});
    EXPECT_DOUBLE_EQ(Gold()->Currency(), 5.0);
}

// Lookup is case-sensitive, and a key without a registered currency gives null rather than a new,
// empty one.
TEST_F(CurrencyDataTest, NoCurrencyUnderAnUnknownKeyAndKeysAreExact) {
    CreateRegistry();
    Gold();
    auto* currencies = Systems::Orca::GetSystem<CurrencySystem>();
    EXPECT_NE(currencies->GetCurrency("GOLD"), nullptr);
    EXPECT_EQ(currencies->GetCurrency("gold"), nullptr);
    EXPECT_EQ(currencies->GetCurrency("GEMS"), nullptr);
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::Currencies
