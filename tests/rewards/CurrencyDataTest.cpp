// The saved amount of a currency: its key, a restart, and the fall-back to the backup when the save is broken.
#include "rewards/CurrencyData.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <variant>

#include "framework/Orca.h"
#include "persistence/KeeperSystem.h"
#include "persistence/SaveSystem.h"
#include "platform/storage/FileSystem.h"
#include "rewards/CurrencySystem.h"

namespace OrcaWorks::TrailKnot::Currencies {
namespace {

// Adds gold through a currency object and checks what the save gives back. Gold() installs a fresh
// object in the CurrencySystem, so after a restart the amount can't come from the object used
// before. The registry must exist first, because Gold() looks the system up, and the restart tests
// pause before they restart so that the amount is in the file by then.
class CurrencyDataTest : public Testing::SaveTest {
protected:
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
    // The default of -1 tells a missing key from a saved zero.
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
    // Written after the restart, so the earlier pause can't replace these bytes, and before the
    // amount is asked for.
    Platform::FileSystem::WriteAllBytes(SaveFile(), {'{', '{', 0x01});
    EXPECT_DOUBLE_EQ(Gold()->Currency(), 5.0);
}

TEST_F(CurrencyDataTest, AStarAddsOneToWhateverTheSaveHoldsAndNeverThrows) {
    CreateRegistry();
    const std::shared_ptr<CurrencyData> gold = Gold();
    const struct {
        const char* what;
        Platform::SaveValue stored;
        // Negative, NaN and non-number values count as zero before the star is added: -5 gives 1,
        // not -4, while 7.5 gives 8.5.
        double afterOneStar;
    } cases[] = {
        {"an amount", 7.5, 8.5},
        {"a whole number", 5, 6.0},
        {"a negative amount", -5.0, 1.0},
        {"a negative whole number", -2, 1.0},
        {"no number", std::numeric_limits<double>::quiet_NaN(), 1.0},
        {"a text", std::string("lots"), 1.0},
        {"a flag", true, 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::visit([&gold](const auto& value) { Saves().Set(gold->saveKey(), value); }, c.stored);
        double change = 0;
        const int listener = gold->OnVisibleCurrencyUpdate().Add([&change](double d, bool) { change = d; });
        EXPECT_NO_THROW(gold->AddCurrency(1, true));
        // The listener holds a reference to this round's change, so it has to go before the round
        // ends.
        gold->OnVisibleCurrencyUpdate().Remove(listener);
        EXPECT_DOUBLE_EQ(gold->Currency(), c.afterOneStar);
        EXPECT_DOUBLE_EQ(change, 1.0) << "the panels are told of the one gained";
    }
}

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
