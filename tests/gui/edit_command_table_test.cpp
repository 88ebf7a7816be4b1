// Every row of the editing command table, whichever family added it: its id bound in the
// document's map, its menu text as menu 206 has it, its label and its enabling rule.
#include "commands/EditCommand.h"
#include "document/VelmoraDoc.h"
#include "image/QvImage.h"
#include "resources/Menus.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace {

// True when text ends in an ASCII space or in the three bytes held by ideographicSpace. The size
// check keeps compare from starting before the first byte, so a two-byte label is only tested for
// a trailing space. An empty label gives false here, which is why the caller checks emptiness
// separately.
bool endsWithBlank(const std::string& text)
{
    static const std::string ideographicSpace = "\xE3\x80\x80";
    return !text.empty() &&
        (text.back() == ' ' || (text.size() >= 3 && text.compare(text.size() - 3, 3, ideographicSpace) == 0));
}

// The answer of the document's own update handler for id, or none without one.
std::optional<bool> enabledBy(CVelmoraDoc& doc, int id)
{
    platform::CommandUI ui;
    ui.id = id;
    // A false return from update means no update handler is bound for the id. The caller sees that
    // as nullopt, which is kept apart from a handler that answers with enabled set to false.
    if (!doc.commands.update(ui))
        return std::nullopt;
    return ui.enabled;
}

} // namespace

// Walks the full table once and checks each row on its own; SCOPED_TRACE tags every failure with
// the row's id.
TEST(EditCommandTable, EveryRowIsBoundAndMatchesTheEditingMenu)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The document keeps its work files under the temporary folder, which is removed when dir goes
    // out of scope.
    CVelmoraDoc doc(dir.filePath(QStringLiteral("work")));
    const auto& table = edit::EditCommandTable();
    ASSERT_FALSE(table.empty());

    std::set<int> ids;
    for (const edit::EditCommand& row : table) {
        SCOPED_TRACE(row.id);
        EXPECT_NE(row.id, 0);
        // insert reports false in second when the id is already in the set, so the first repeat of
        // an id fails here.
        EXPECT_TRUE(ids.insert(row.id).second) << "id listed twice";
        EXPECT_TRUE(doc.commands.handles(row.id));

        // MenuText gives null for an id that menu 206 lacks, and such a row must then carry no
        // menu text either.
        const char* menuText = res::MenuText(res::EditMenu(), row.id);
        if (menuText) {
            EXPECT_STREQ(row.menuText, menuText);
        } else {
            EXPECT_EQ(row.menuText, nullptr) << "menu 206 does not list this id";
        }
        if (row.label) {
            EXPECT_FALSE(std::string(row.label).empty());
            EXPECT_FALSE(endsWithBlank(row.label)) << row.label;
        }

        // The variant flags and rules tie fields together; each check below is written as "not A,
        // or B", so it fails only when A holds without B.
        const bool own = edit::has(row.variant, edit::Variant::OwnHandler);
        EXPECT_EQ(own, bool(row.handler)) << "own handler exactly for rows that skip the skeleton";
        EXPECT_TRUE(own || row.run) << "a skeleton row runs its filters";
        EXPECT_TRUE(row.update != edit::Update::Own || row.updateHandler);
        EXPECT_TRUE(!edit::has(row.variant, edit::Variant::Print) || row.afterUnblock);
        EXPECT_TRUE(!edit::has(row.variant, edit::Variant::LegacyMasked) || row.label || row.rowText)
            << "every step adds a row";
        EXPECT_TRUE(row.dialog.kind != edit::DialogSpec::Kind::Own || row.dialog.create);
        EXPECT_TRUE(row.dialog.kind != edit::DialogSpec::Kind::Color || row.dialog.colorKey);
    }
}

TEST(EditCommandTable, StandardUpdateRulesAnswerForNoPicturePictureAndCompositeMode)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    CVelmoraDoc doc(dir.filePath(QStringLiteral("work")));

    struct Expected {
        std::optional<bool> noPicture, picture, composite;
    };
    // Maps a rule to the answers expected with no picture, with a picture, and in composite mode.
    // None expects nullopt in all three, meaning the document has no update handler for such ids.
    // Own gives no expectation, because the answer depends on the row's own handler, and such rows
    // are skipped.
    auto expected = [](edit::Update rule) -> std::optional<Expected> {
        switch (rule) {
        case edit::Update::ImageCommand:
        case edit::Update::CompositeMode:
        case edit::Update::SaveImageAs: return Expected{false, true, false};
        case edit::Update::CompositeCommand: return Expected{false, false, true};
        case edit::Update::None: return Expected{std::nullopt, std::nullopt, std::nullopt};
        case edit::Update::Own: return std::nullopt;
        }
        // Reached only for a value outside the listed cases, so the lambda returns on every path.
        return std::nullopt;
    };

    // One image serves every row; the loop only switches viewImage between null and this pointer.
    auto* picture = new CQvImage(4, 3, 1, 2, 3);   // a base layer only is a picture too
    for (const edit::EditCommand& row : edit::EditCommandTable()) {
        SCOPED_TRACE(row.id);
        const std::optional<Expected> e = expected(row.update);
        if (!e)
            continue;
        // Each row starts with no picture and compositeMode 0. The composite check runs with the
        // picture still shown, so it tests composite mode alone.
        doc.viewImage = nullptr;
        doc.compositeMode = 0;
        EXPECT_EQ(enabledBy(doc, row.id), e->noPicture);
        doc.viewImage = picture;
        EXPECT_EQ(enabledBy(doc, row.id), e->picture);
        doc.compositeMode = 1;
        EXPECT_EQ(enabledBy(doc, row.id), e->composite);
    }
    doc.viewImage = picture;   // the document frees it
    // The last row leaves compositeMode at 1, so it is put back to 0 here.
    doc.compositeMode = 0;
}
