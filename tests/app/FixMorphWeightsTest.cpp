/*
 * Checks how fix-morph names and weights are parsed, written back as text and located on disk, and
 * how the main window's list is rebuilt from those files. The first tests call the parsing,
 * formatting and path functions directly with literal text. The later ones run on the shell
 * fixture: they write name and weight files, select figures and clothing, call LoadFixMorphWeights
 * and compare MainForm->fixMorphs. Files and selections must be in place before that call, because
 * the list is filled during it.
 */
#include "app/FixMorphWeights.h"

#include <gtest/gtest.h>

#include "app/MainForm.h"
#include "tests/app/FixMorphShell.h"

namespace {

// Turns each entry round into a name and weight pair, so expected lists read name first although a
// FixMorph is initialised weight first.
std::vector<std::pair<std::string, double>> Weights(const std::vector<FixMorph>& fixMorphs) {
    std::vector<std::pair<std::string, double>> weights;
    for (const FixMorph& f : fixMorphs) weights.emplace_back(f.name, f.weight);
    return weights;
}

// Takes the names by value so that they can be moved into the entries. Each weight starts at 0, so
// a non-zero weight later must come from the code under test.
std::vector<FixMorph> Names(std::vector<std::string> names) {
    std::vector<FixMorph> fixMorphs;
    for (std::string& name : names) fixMorphs.push_back({0.0, std::move(name)});
    return fixMorphs;
}

// Both CR LF and a bare LF end a line. Blanks at the end of a name are kept, and a repeated name
// gives a second entry instead of being merged.
TEST(FixMorphNamesTest, OneEntryPerNonEmptyLine) {
    EXPECT_EQ(Weights(ParseFixMorphNames("Whole Body\r\n\r\nChest\nHips \n\nHips \n")),
              (std::vector<std::pair<std::string, double>>{
                  {"Whole Body", 0}, {"Chest", 0}, {"Hips ", 0}, {"Hips ", 0}}));
    EXPECT_TRUE(ParseFixMorphNames("").empty());
}

// A record is a weight line followed by a name line. Chest stands in the list twice, at positions
// 1 and 3, and the last expected value stays 0 in each case: a second Chest record overwrites the
// first entry (1, then 2) and does not move on to the next one. After "abc" in a weight's place,
// the valid record "3, Whole Body" is no longer read, but Chest keeps the 1 it already got.
TEST(FixMorphWeightsTest, RecordsGiveTheirWeightToTheFirstEntryOfTheirName) {
    const struct {
        const char* name;
        const char* text;
        std::vector<double> weights;  // of Whole Body, Chest, Hips, Chest
    } cases[] = {
        {"records in any order", "1.5\r\nHips\r\n0.5\r\nWhole Body\r\n", {0.5, 0, 1.5, 0}},
        {"the later record wins", "1\nChest\n2\nChest\n", {0, 2, 0, 0}},
        {"blanks and blank lines before a weight, text after it",
         "\n\n  0.25 extra\nHips\n",
         {0, 0, 0.25, 0}},
        {"a name with trailing blanks matches nothing", "1\nChest \n", {0, 0, 0, 0}},
        {"a name that matches nothing", "1\nNeck\n2\nHips", {0, 0, 2, 0}},
        {"a bad number mid-file ends the reading",
         "1\nChest\nabc\nHips\n3\nWhole Body\n",
         {0, 1, 0, 0}},
        {"the last record lacks its name", "1\nChest\n2\n", {0, 1, 0, 0}},
        {"a comma ends the number", "1,5\nHips\n", {0, 0, 1, 0}},
        {"empty", "", {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The weights are changed in place, so each case needs a fresh list or it would start with
        // the weights of the case before.
        std::vector<FixMorph> fixMorphs = Names({"Whole Body", "Chest", "Hips", "Chest"});
        ApplyFixMorphWeights(c.text, fixMorphs);
        std::vector<double> weights;
        for (const FixMorph& f : fixMorphs) weights.push_back(f.weight);
        EXPECT_EQ(weights, c.weights);
    }
}

// Zero and negative weights are left out, so Chest and Neck vanish from the text. Numbers carry no
// padding (1, not 1.000000), and 0.123456789 is rounded to 0.123457, so reading the text back need
// not give exactly the same weight.
TEST(FixMorphWeightsTest, WritesEveryWeightAboveZeroInListOrder) {
    const std::vector<FixMorph> fixMorphs = {{0.5, "Whole Body"}, {0, "Chest"},
                                             {1, "Hips"},         {1.25, "Left Arm"},
                                             {-1, "Neck"},        {0.123456789, "Fine"}};
    EXPECT_EQ(FixMorphWeightsText(fixMorphs),
              "0.5\r\nWhole Body\r\n1\r\nHips\r\n1.25\r\nLeft Arm\r\n0.123457\r\nFine\r\n");
    EXPECT_EQ(FixMorphWeightsText({{0, "Chest"}}), "");
}

TEST(FixMorphWeightsTest, NamesTheWeightFiles) {
    // A plain TEST has no fixture to prepare the shell, so the folder that the paths start from is
    // set here.
    dataFolder = "C:\\data";
    EXPECT_EQ(ClothingFixWeightsPath("figA", "FigB", "Shirt.cr2"),
              "C:\\data\\fix\\figA - FigB - Shirt.cr2.txt");
    // An empty clothing name keeps its separator, which gives a name ending in " - .txt".
    EXPECT_EQ(ClothingFixWeightsPath("figA", "FigB", ""), "C:\\data\\fix\\figA - FigB - .txt");
    // The pair's file lies in the To figure's folder and is named after the From figure's prefix.
    EXPECT_EQ(FigurePairFixWeightsPath("figA", "FigB", "FigA"),
              "C:\\data\\figures\\FigB\\figA_fix.txt");
    // A To folder equal to the From prefix: the From figure's own folder.
    EXPECT_EQ(FigurePairFixWeightsPath("FigA", "FigA", "Figure A folder"),
              "C:\\data\\figures\\Figure A folder\\FigA_fix.txt");
}

// ---- Rebuilding the main window's list

using LoadFixMorphWeightsTest = FixMorphShellTest;

// The two files are not merged. The clothing's file names Whole Body alone, so Chest and Hips come
// out as 0 and not as the pair's 2 and 3.
TEST_F(LoadFixMorphWeightsTest, TheClothingsOwnFileBeatsTheFigurePairs) {
    WriteNames();
    folder_.Write("figures/FigB/figA_fix.txt", "1\r\nWhole Body\r\n2\r\nChest\r\n3\r\nHips\r\n");
    folder_.Write("fix/figA - FigB - Shirt.cr2.txt", "0.5\r\nWhole Body\r\n");
    SelectFigures(0, 1);
    LoadFixMorphWeights(MainForm);
    EXPECT_EQ(Weights(MainForm->fixMorphs), (std::vector<std::pair<std::string, double>>{
                                                {"Whole Body", 0.5}, {"Chest", 0}, {"Hips", 0}}));

    // Another clothing has no file of its own: the pair's defaults.
    MainForm->ClothingEdit->SetText("C:\\runtime\\Skirt.cr2");
    LoadFixMorphWeights(MainForm);
    EXPECT_EQ(Weights(MainForm->fixMorphs), (std::vector<std::pair<std::string, double>>{
                                                {"Whole Body", 1}, {"Chest", 2}, {"Hips", 3}}));
}

TEST_F(LoadFixMorphWeightsTest, NeitherFileGivesZeros) {
    WriteNames();
    SelectFigures(0, 1);
    // An entry that is not in the names file shows that the list is replaced, not extended.
    MainForm->fixMorphs = {{4, "Old"}};
    LoadFixMorphWeights(MainForm);
    EXPECT_EQ(Weights(MainForm->fixMorphs), (std::vector<std::pair<std::string, double>>{
                                                {"Whole Body", 0}, {"Chest", 0}, {"Hips", 0}}));
}

TEST_F(LoadFixMorphWeightsTest, AFigureWithItselfReadsItsOwnFolder) {
    WriteNames();
    // Figure A's fix prefix is its folder's name.
    MainForm->figures[0].fixPrefix = "FigA";
    folder_.Write("figures/FigA/FigA_fix.txt", "0.75\r\nChest\r\n");
    // Row 0 on both sides makes the To folder equal to the From prefix, the special case of the
    // path function.
    SelectFigures(0, 0);
    LoadFixMorphWeights(MainForm);
    EXPECT_EQ(Weights(MainForm->fixMorphs), (std::vector<std::pair<std::string, double>>{
                                                {"Whole Body", 0}, {"Chest", 0.75}, {"Hips", 0}}));
}

TEST_F(LoadFixMorphWeightsTest, NoClothingChosenGivesThePairsDefaults) {
    WriteNames();
    folder_.Write("figures/FigB/figA_fix.txt", "1\r\nHips\r\n");
    SelectFigures(0, 1);
    MainForm->ClothingEdit->SetText("");
    LoadFixMorphWeights(MainForm);
    // Hips is the third name, as the empty line in the names file is skipped. With at(), a list
    // that is too short throws and fails the test instead of reading past the end.
    EXPECT_EQ(MainForm->fixMorphs.at(2).weight, 1.0);
}

// Without a To figure the call leaves the list alone, even though the names file is there to be
// read.
TEST_F(LoadFixMorphWeightsTest, NothingChangesWithoutAToFigure) {
    WriteNames();
    SelectFigures(0, -1);
    MainForm->fixMorphs = {{4, "Old"}};
    LoadFixMorphWeights(MainForm);
    EXPECT_EQ(Weights(MainForm->fixMorphs),
              (std::vector<std::pair<std::string, double>>{{"Old", 4}}));
}

// Entries come from the names file alone. The Hips record in the pair's file has nothing to attach
// to and adds no entry, while the old list is still dropped.
TEST_F(LoadFixMorphWeightsTest, NoNamesFileGivesAnEmptyList) {
    folder_.Write("figures/FigB/figA_fix.txt", "1\r\nHips\r\n");
    SelectFigures(0, 1);
    MainForm->fixMorphs = {{4, "Old"}};
    LoadFixMorphWeights(MainForm);
    EXPECT_TRUE(MainForm->fixMorphs.empty());
}

}  // namespace
