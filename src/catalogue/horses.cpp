/*
 * Builds the list of horse models and their menu labels entirely at compile time. Table holds the
 * rows, its length is checked against HorseCount, the result is stored as HorseCatalogue, and
 * WellFormed then goes through the stored rows for blanks. Nothing here runs while the program
 * does: a wrong count or an empty string stops the build. Adding or removing a horse therefore
 * means changing the rows here and HorseCount together.
 */
#include "catalogue/horses.h"

namespace {

// to_array sizes the result from the rows, so a missing or extra row fails to
// build instead of leaving a blank entry at the end of the table.
// Labels keep their slips ("Wearped", "Pieblad", "Stripped", "Trelawny"): the
// rows read as they always have. Model names keep the game's mixed case
// ("A_C_HORSE_KENTUCKYSADDLE_..."); the hash ignores it, so it does no harm.
constexpr auto Table() {
    // The element type is spelled out because nested braces have no type of their own to deduce
    // one from. Each row gives the model first and the label second. Rows run in order of model
    // name with letter case ignored, so "A_C_HORSE_Gang_UNCLE" stands between Trelawney and
    // "A_C_Horse_Gang_Uncle_EndlessSummer"; a new row belongs at its place in that order. A "_PC"
    // ending is normally left out of the label, but "Arabian Red Chestnut PC" keeps it, since the
    // row above it already reads "Arabian Red Chestnut".
    return std::to_array<HorseEntry>({
        {"A_C_HorseMulePainted_01", "Mule Painted"},
        {"A_C_HorseMule_01", "Mule"},
        {"A_C_Horse_AmericanPaint_Greyovero", "AmericanPaint Grey Overo"},
        {"A_C_Horse_AmericanPaint_Overo", "AmericanPaint Overo"},
        {"A_C_Horse_AmericanPaint_SplashedWhite", "AmericanPaint Splashed White"},
        {"A_C_Horse_AmericanPaint_Tobiano", "AmericanPaint Tobiano"},
        {"A_C_Horse_AmericanStandardbred_Black", "AmericanStandardbred Black"},
        {"A_C_Horse_AmericanStandardbred_Buckskin", "AmericanStandardbred Buckskin"},
        {"A_C_Horse_AmericanStandardbred_LightBuckskin", "AmericanStandardbred Light Buckskin"},
        {"A_C_Horse_AmericanStandardbred_PalominoDapple", "AmericanStandardbred Palomino Dapple"},
        {"A_C_Horse_AmericanStandardbred_SilverTailBuckskin", "AmericanStandardbred Silver Tail Buckskin"},
        {"A_C_Horse_Andalusian_DarkBay", "Andalusian Dark Bay"},
        {"A_C_Horse_Andalusian_Perlino", "Andalusian Perlino"},
        {"A_C_Horse_Andalusian_RoseGray", "Andalusian Rose Gray"},
        {"A_C_Horse_Appaloosa_BlackSnowflake", "Appaloosa Black Snow Flake"},
        {"A_C_Horse_Appaloosa_Blanket", "Appaloosa Blanket"},
        {"A_C_Horse_Appaloosa_BrownLeopard", "Appaloosa Brown Leopard"},
        {"A_C_Horse_Appaloosa_FewSpotted_PC", "Appaloosa Few Spotted"},
        {"A_C_Horse_Appaloosa_Leopard", "Appaloosa Leopard"},
        {"A_C_Horse_Appaloosa_LeopardBlanket", "Appaloosa Leopard Blanket"},
        {"A_C_Horse_Arabian_Black", "Arabian Black"},
        {"A_C_Horse_Arabian_Grey", "Arabian Grey"},
        {"A_C_Horse_Arabian_RedChestnut", "Arabian Red Chestnut"},
        {"A_C_Horse_Arabian_RedChestnut_PC", "Arabian Red Chestnut PC"},
        {"A_C_Horse_Arabian_RoseGreyBay", "Arabian Rose Grey Bay"},
        {"A_C_Horse_Arabian_WarpedBrindle_PC", "Arabian Wearped Brindle"},
        {"A_C_Horse_Arabian_White", "Arabian White"},
        {"A_C_Horse_Ardennes_BayRoan", "Ardennes Bay Roan"},
        {"A_C_Horse_Ardennes_IronGreyRoan", "Ardennes Iron Grey Roan"},
        {"A_C_Horse_Ardennes_StrawberryRoan", "Ardennes Strawberry Roan"},
        {"A_C_Horse_Belgian_BlondChestnut", "Belgian Blond Chestnut"},
        {"A_C_Horse_Belgian_MealyChestnut", "Belgian Mealy Chestnut"},
        {"A_C_Horse_Breton_GrulloDun", "Breton Grullo Dun"},
        {"A_C_Horse_Breton_MealyDappleBay", "Breton Mealy Dapple Bay"},
        {"A_C_Horse_Breton_RedRoan", "Breton Red Roan"},
        {"A_C_Horse_Breton_SealBrown", "Breton Seal Brown"},
        {"A_C_Horse_Breton_Sorrel", "Breton Sorrel"},
        {"A_C_Horse_Breton_SteelGrey", "Breton Steel Gray"},
        {"A_C_Horse_Buell_WarVets", "Buell"},
        {"A_C_Horse_Criollo_BayBrindle", "Criollo Bay Brindle"},
        {"A_C_Horse_Criollo_BayFrameOvero", "Criollo Bay Frame Overo"},
        {"A_C_Horse_Criollo_BlueRoanOvero", "Criollo Blue Roan Overo"},
        {"A_C_Horse_Criollo_Dun", "Criollo Dun"},
        {"A_C_Horse_Criollo_MarbleSabino", "Criollo Marble Sabino"},
        {"A_C_Horse_Criollo_SorrelOvero", "Criollo Sorrel Overo"},
        {"A_C_Horse_DutchWarmblood_ChocolateRoan", "Dutch Warmblood Chocolate Roan"},
        {"A_C_Horse_DutchWarmblood_SealBrown", "Dutch Warmblood Seal Brown"},
        {"A_C_Horse_DutchWarmblood_SootyBuckskin", "Dutch Warmblood Sooty Buckskin"},
        {"A_C_Horse_EagleFlies", "Eagle Flies"},
        {"A_C_Horse_Gang_Bill", "Gang Bill"},
        {"A_C_Horse_Gang_Charles", "Gang Charles"},
        {"A_C_Horse_Gang_Charles_EndlessSummer", "Gang Charles Endless Summer"},
        {"A_C_Horse_Gang_Dutch", "Gang Dutch"},
        {"A_C_Horse_Gang_Hosea", "Gang Hosea"},
        {"A_C_Horse_Gang_Javier", "Gang Javier"},
        {"A_C_Horse_Gang_John", "Gang John"},
        {"A_C_Horse_Gang_Karen", "Gang Karen"},
        {"A_C_Horse_Gang_Kieran", "Gang Kieran"},
        {"A_C_Horse_Gang_Lenny", "Gang Lenny"},
        {"A_C_Horse_Gang_Micah", "Gang Micah"},
        {"A_C_Horse_Gang_Sadie", "Gang Sadie"},
        {"A_C_Horse_Gang_Sadie_EndlessSummer", "Gang Sadie Endless Summer"},
        {"A_C_Horse_Gang_Sean", "Gang Sean"},
        {"A_C_Horse_Gang_Trelawney", "Gang Trelawny"},
        {"A_C_HORSE_Gang_UNCLE", "Gang Uncle"},
        {"A_C_Horse_Gang_Uncle_EndlessSummer", "Gang Uncle Endless Summer"},
        {"A_C_Horse_HungarianHalfbred_DarkDappleGrey", "Hungarian Halfbred Dark Dapple Grey"},
        {"A_C_Horse_HungarianHalfbred_FlaxenChestnut", "Hungarian Halfbred Flaxen Chestnut"},
        {"A_C_Horse_HungarianHalfbred_LiverChestnut", "Hungarian Halfbred Liver Chestnut"},
        {"A_C_Horse_HungarianHalfbred_PiebaldTobiano", "Hungarian Halfbred Pieblad Tobiano"},
        {"A_C_Horse_John_EndlessSummer", "John Endless Summer"},
        {"A_C_HORSE_KENTUCKYSADDLE_BLACK", "Kentucky Saddle Black"},
        {"A_C_HORSE_KENTUCKYSADDLE_ButtermilkBuckskin_PC", "Kentucky Saddle Buttermilk Buckskin"},
        {"A_C_HORSE_KENTUCKYSADDLE_ChestnutPinto", "Kentucky Saddle Chestnut Pinto"},
        {"A_C_HORSE_KENTUCKYSADDLE_Grey", "Kentucky Saddle Grey"},
        {"A_C_HORSE_KENTUCKYSADDLE_SilverBay", "Kentucky Saddle Silver Bay"},
        {"A_C_Horse_Kladruber_Black", "Kladruber Black"},
        {"A_C_Horse_Kladruber_Cremello", "Kladruber Cremello"},
        {"A_C_Horse_Kladruber_DappleRoseGrey", "Kladruber Dapple Rose Grey"},
        {"A_C_Horse_Kladruber_Grey", "Kladruber Grey"},
        {"A_C_Horse_Kladruber_Silver", "Kladruber Silver"},
        {"A_C_Horse_Kladruber_White", "Kladruber White"},
        {"A_C_Horse_MissouriFoxTrotter_AmberChampagne", "Missouri Fox Trotter Amber Champagne"},
        {"A_C_Horse_MissouriFoxTrotter_SableChampagne", "Missouri Fox Trotter Sable Champagne"},
        {"A_C_Horse_MissouriFoxTrotter_SilverDapplePinto", "Missouri Fox Trotter Silver Dapple Pinto"},
        {"A_C_HORSE_Morgan_Bay", "Morgan Bay"},
        {"A_C_HORSE_Morgan_BayRoan", "Morgan Bay Roan"},
        {"A_C_Horse_Morgan_FlaxenChestnut", "Morgan Flaxen Chestnut"},
        {"A_C_HORSE_Morgan_LiverChestnut_PC", "Morgan Liver Chestnut"},
        {"A_C_Horse_Morgan_Palomino", "Morgan Palomino"},
        {"A_C_Horse_MurfreeBrood_Mange_01", "Murfree Brood 01"},
        {"A_C_Horse_MurfreeBrood_Mange_02", "Murfree Brood 02"},
        {"A_C_Horse_MurfreeBrood_Mange_03", "Murfree Brood 03"},
        {"A_C_Horse_Mustang_GoldenDun", "Mustang Golden Dun"},
        {"A_C_Horse_Mustang_GrulloDun", "Mustang Grullo Dun"},
        {"A_C_Horse_Mustang_TigerStripedBay", "Mustang Tiger Stripped Bay"},
        {"A_C_Horse_Mustang_WildBay", "Mustang Wild Bay"},
        {"A_C_Horse_Nokota_BlueRoan", "Nokota Blue Roan"},
        {"A_C_Horse_Nokota_ReverseDappleRoan", "Nokota Reverse Dapple Roan"},
        {"A_C_Horse_Nokota_WhiteRoan", "Nokota White Roan"},
        {"A_C_Horse_Shire_DarkBay", "Shire Dark Bay"},
        {"A_C_Horse_Shire_LightGrey", "Shire Light Gray"},
        {"A_C_Horse_Shire_RavenBlack", "Shire Raven Black"},
        {"A_C_Horse_SuffolkPunch_RedChestnut", "Suffolk Punch Red Chestnut"},
        {"A_C_Horse_SuffolkPunch_Sorrel", "Suffolk Punch Sorrel"},
        {"A_C_Horse_TennesseeWalker_BlackRabicano", "Tennessee Walker Black Rabicano"},
        {"A_C_Horse_TennesseeWalker_Chestnut", "Tennessee Walker Chestnut"},
        {"A_C_Horse_TennesseeWalker_DappleBay", "Tennessee Walker Dapple Bay"},
        {"A_C_Horse_TennesseeWalker_FlaxenRoan", "Tennessee Walker Flaxen Roan"},
        {"A_C_Horse_TennesseeWalker_GoldPalomino_PC", "Tennessee Walker Gold Palomino"},
        {"A_C_Horse_TennesseeWalker_MahoganyBay", "Tennessee Walker Mahogany Bay"},
        {"A_C_Horse_TennesseeWalker_RedRoan", "Tennessee Walker Red Roan"},
        {"A_C_Horse_Thoroughbred_BlackChestnut", "Thoroughbred Black Chestnut"},
        {"A_C_Horse_Thoroughbred_BloodBay", "Thoroughbred Blood Bay"},
        {"A_C_Horse_Thoroughbred_Brindle", "Thoroughbred Brindle"},
        {"A_C_Horse_Thoroughbred_DappleGrey", "Thoroughbred Dapple Grey"},
        {"A_C_Horse_Thoroughbred_ReverseDappleBlack", "Thoroughbred Reverse Dapple Black"},
        {"A_C_Horse_Turkoman_DarkBay", "Turkoman Dark Bay"},
        {"A_C_Horse_Turkoman_Gold", "Turkoman Gold"},
        {"A_C_Horse_Turkoman_Silver", "Turkoman Silver"},
        {"A_C_Horse_WINTER02_01", "Winter"},
    });
}

}  // namespace

// Table is constexpr, so it can be called here just to ask for its size. The length is part of the
// std::array type, so with 11 rows and a HorseCount of 10 the definition below would not compile
// either, as arrays of different lengths do not convert. Checking first puts a plain message in
// the build output beside that type error. To settle it, find out whether a row was lost or
// doubled before changing the count.
static_assert(Table().size() == HorseCount, "horse rows and HorseCount disagree");

// Being constexpr, the table is initialised before any code runs, so initialisers in other files
// can read it whatever order they run in. A constexpr variable at namespace scope is private to
// its file unless an earlier declaration makes it extern, so other files depend on such a
// declaration to reach it by name. The type names HorseCount rather than taking its length from
// Table, which keeps the definition tied to the constant.
constexpr std::array<HorseEntry, HorseCount> HorseCatalogue = Table();

namespace {

// A row without a label shows blank and one without a model spawns nothing.
constexpr bool WellFormed(const auto& table) {
    // The order of the tests matters: each pointer is compared with null before its first
    // character is read. Reading through a null pointer is not allowed in a constant expression,
    // so the other order would end in a compiler error about the evaluation instead of a plain
    // false. Looking at the first character is enough to find an empty string, but a label made of
    // a single space would pass.
    for (const HorseEntry& entry : table)
        if (entry.model == nullptr || entry.model[0] == 0 || entry.label == nullptr || entry.label[0] == 0)
            return false;
    // Reached when no row was rejected, which includes a table with no rows at all. The number of
    // rows is not this function's concern; the size check above deals with that.
    return true;
}
// Checks the stored catalogue, so what is tested is what readers of the table get. A row such as
// {"A_C_Horse_Buell_WarVets", ""} has 0 as the first character of its label, so WellFormed returns
// false and the build stops with this message. The message does not say which row failed, so look
// first at the rows changed last. Spelling, order and repeated models are outside this test and
// have to be checked by eye when rows are edited.
static_assert(WellFormed(HorseCatalogue), "every horse needs a model and a label");

}  // namespace
