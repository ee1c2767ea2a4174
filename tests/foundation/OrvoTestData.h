#pragma once
// Small builders shared by the in-memory dataset tests.
#include "foundation/dataset/OrvoDataSet.h"
#include "foundation/text/Pinyin.h"

#include <QStringList>

#include <memory>
#include <ostream>
#include <vector>

// Readable failure messages for texts.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace orvo_test {

// An open dataset with the fields and rows given.
inline std::unique_ptr<TOrvoDataSet> MakeDataSet(const TOrvoFieldDefs& defs,
                                                 const std::vector<QVariantList>& rows = {}) {
    auto ds = std::make_unique<TOrvoDataSet>();
    ds->SetFieldDefs(defs);
    ds->Open();
    for (const QVariantList& row : rows) ds->AppendRow(row);
    if (!rows.empty()) ds->First();
    return ds;
}

// The texts of one field over the visible records, in order, read by row.
inline QStringList Column(const TCustomOrvoMemoryData& ds, int field) {
    QStringList texts;
    for (int r = 0; r < ds.VisibleRecordCount(); ++r) texts << ds.TextAt(r, field);
    return texts;
}

// True once the real pinyin table is present (the placeholder answers "").
inline bool PinyinReady() { return GetPinyinInitials(QStringLiteral("中文")) == QStringLiteral("ZW"); }

// Records every event of a dataset by name, in order.
struct EventLog {
    QStringList names;
    void Attach(TCustomOrvoMemoryData& ds) {
        auto add = [this](const char* name) {
            return [this, name](TCustomOrvoMemoryData&) { names << QString::fromLatin1(name); };
        };
        ds.BeforeOpen = add("BeforeOpen");
        ds.AfterOpen = add("AfterOpen");
        ds.BeforeClose = add("BeforeClose");
        ds.AfterClose = add("AfterClose");
        ds.BeforeInsert = add("BeforeInsert");
        ds.AfterInsert = add("AfterInsert");
        ds.BeforeEdit = add("BeforeEdit");
        ds.AfterEdit = add("AfterEdit");
        ds.BeforePost = add("BeforePost");
        ds.AfterPost = add("AfterPost");
        ds.BeforeCancel = add("BeforeCancel");
        ds.AfterCancel = add("AfterCancel");
        ds.BeforeDelete = add("BeforeDelete");
        ds.AfterDelete = add("AfterDelete");
        ds.BeforeScroll = add("BeforeScroll");
        ds.AfterScroll = add("AfterScroll");
        ds.OnNewRecord = add("OnNewRecord");
    }
    QStringList Take() {
        QStringList out = names;
        names.clear();
        return out;
    }
};

}  // namespace orvo_test

#define REQUIRE_PINYIN()                                                                   \
    do {                                                                                   \
        if (!orvo_test::PinyinReady()) GTEST_SKIP() << "pinyin reading table not present"; \
    } while (0)
