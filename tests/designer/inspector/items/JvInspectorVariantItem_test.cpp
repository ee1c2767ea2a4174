// The variant row: the value's text in fixed, locale-free forms, and an applied text
// stored as a string variant that reads back the same.
#include "designer/inspector/items/JvInspectorVariantItem.h"

#include "designer/inspector/JvInspectorData.h"
#include "designer/inspector/JvInspectorRegister.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A variant held in memory.
class TVariantData : public TJvCustomInspectorData {
public:
    // Declares its type as variant, and that type is what makes NewItem below produce the variant
    // row.
    TVariantData() : TJvCustomInspectorData(QStringLiteral("Value"), &TypeInfoVariant()) {}
    bool HasValue() const override { return true; }
    bool IsAssigned() const override { return true; }
    bool IsInitialized() const override { return true; }
    bool IsReadOnly() const override { return false; }
    QVariant GetAsVariant() const override { return Value; }
    void SetAsVariant(const QVariant& value) override { Value = value; }
    QVariant Value;
};

// The members are initialised in the order they stand: the root must exist before NewItem can hang
// the new row under it, and the data must exist before it can create its row.
struct VariantItemTest : ::testing::Test {
    std::unique_ptr<TJvCustomInspectorItem> root = std::make_unique<TJvCustomInspectorItem>(nullptr, nullptr);
    TVariantData* data = new TVariantData;  // freed with its item
    TJvCustomInspectorItem* item = data->NewItem(root.get());
    void TearDown() override {
        // Destroying the root takes the row and its data along, so data and item dangle from here
        // on. The shared inspector data is finalised after that.
        root.reset();
        FinalizeInspectorData();
    }
};

// Pins down the exact text. An invalid variant and a null pointer both show as empty, one third is
// cut to 15 significant digits, booleans are capitalised, and a date without a time gets no time
// part.
TEST_F(VariantItemTest, ValuesShowInFixedForms) {
    ASSERT_NE(item, nullptr);
    EXPECT_STREQ(item->ClassName(), "TJvInspectorVariantItem");
    const struct {
        QVariant value;
        const char* text;
    } cases[] = {
        {QVariant(), ""},
        {QVariant::fromValue(nullptr), ""},
        {QVariant(42), "42"},
        {QVariant(qint64(-9000000000)), "-9000000000"},
        {QVariant(1.5), "1.5"},
        {QVariant(0.1), "0.1"},
        {QVariant(1.0 / 3.0), "0.333333333333333"},
        {QVariant(true), "True"},
        {QVariant(false), "False"},
        {QVariant(QStringLiteral("文字")), "文字"},
        {QVariant(QDateTime(QDate(2026, 12, 31), QTime(8, 5, 0))), "2026-12-31 08:05:00"},
        {QVariant(QDate(2026, 1, 2)), "2026-01-02"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Writes the field directly, past SetAsVariant and without any notification, so the row
        // must read its data when asked for the text.
        data->Value = c.value;
        EXPECT_EQ(item->GetDisplayValue(), QString::fromUtf8(c.text));
    }
}

TEST_F(VariantItemTest, AppliedTextIsStoredAsAStringAndReadsBack) {
    // Texts that look like a number or a boolean, an empty one, and ones with outer spaces or a
    // comma: none may be converted, trimmed or split.
    const char* texts[] = {"12.5", "", "True", " spaced ", "a,b"};
    for (const char* t : texts) {
        SCOPED_TRACE(t);
        // Back to an integer before each text. Without it the type check could pass on the string
        // left by the previous round, and an ignored empty text would go unnoticed.
        data->Value = QVariant(7);
        item->SetDisplayValue(QString::fromUtf8(t));
        EXPECT_EQ(data->Value.typeId(), QMetaType::QString);
        EXPECT_EQ(item->GetDisplayValue(), QString::fromUtf8(t));
    }
}

}  // namespace
