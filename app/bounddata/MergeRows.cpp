/*
 * Reads the merge choices from a template's settings and folds rows with equal keys into the first
 * row that had the key. MergeDuplicateRows takes the field layout into a new dataset, gathers the
 * resulting rows in plain vectors while joining texts, and appends them to the dataset at the end.
 * The bound data is const throughout, and the new dataset is handed over after the last append has
 * succeeded.
 */
#include "app/bounddata/MergeRows.h"

#include "elements/xml/SettingsXml.h"
#include "foundation/dataset/CopyDataSetToMemory.h"
#include "foundation/dataset/OrvoDataSet.h"
#include "foundation/encoding/Base64.h"

#include <QHash>
#include <QObject>

#include <exception>
#include <vector>

TMergeSettings ReadMergeSettings(const QString& settingsXml) {
    QObject owner;
    auto get = [&](const char* key) { return GetXmlSetting(settingsXml, QString::fromLatin1(key).toUpper(), &owner); };
    TMergeSettings s;
    s.KeyColumn1 = get("Combine_CB_1");
    s.KeyColumn2 = get("Combine_CB_2");
    bool ok = false;
    const int use2 = get("Combine_CB_Use2").trimmed().toInt(&ok);
    // A missing or non-numeric setting becomes -1. A number such as 2 is kept, but it merges no
    // rows either.
    s.UseBothKeys = ok ? use2 : -1;
    s.EmptyKeyJoinsLast = get("Combine_CB_Use3").trimmed() == QLatin1String("1");
    s.Target = get("Combine_CA_1");
    const char* joined[] = {"Combine_CA_2", "Combine_CA_3", "Combine_CA_4", "Combine_CA_5"};
    for (int i = 0; i < 4; ++i) s.Joined[i] = get(joined[i]);
    const char* separators[] = {"Combine_sEdit_1", "Combine_sEdit_2", "Combine_sEdit_3"};
    for (int i = 0; i < 3; ++i) s.Separator[i] = SafeBase64DecodeText(get(separators[i]));
    return s;
}

namespace {

// The field's index in the merged rows, -1 when the bound data has no such field.
int IndexOf(const TOrvoDataSet& data, const QString& name) {
    // A blank name means no column was chosen and is answered before the lookup.
    if (name.trimmed().isEmpty()) return -1;
    const TOrvoField* f = data.FindField(name.trimmed());
    if (!f) return -1;
    for (int i = 0; i < data.FieldCount(); ++i)
        if (&data.Field(i) == f) return i;
    return -1;
}

QString KeyText(const TCustomOrvoMemoryData& data, int row, int field) {
    return data.TextAt(row, field).trimmed().toUpper();
}

}  // namespace

// Indexes here come in two numberings: key1, key2, target and joined refer to the merged fields,
// and sourceField turns them into fields of bound. A setting other than 0 or 1 skips the key
// search and copies the rows one to one.
TMergeResult MergeDuplicateRows(const TCustomOrvoMemoryData& bound, const TMergeSettings& s) {
    TMergeResult result;
    auto merged = std::make_unique<TOrvoDataSet>();
    try {
        CopyDataSetToMemory(bound, *merged, {}, {}, true);
    } catch (const std::exception& e) {
        result.Error = QString::fromUtf8(e.what());
        return result;
    }
    const int key1 = IndexOf(*merged, s.KeyColumn1);
    const int key2 = IndexOf(*merged, s.KeyColumn2);
    // Both Data and Error stay empty here, which is how a caller tells that there was nothing to
    // merge by from a failure.
    if ((s.UseBothKeys == 0 && key1 < 0) || (s.UseBothKeys == 1 && (key1 < 0 || key2 < 0))) return result;
    const bool merging = s.UseBothKeys == 0 || s.UseBothKeys == 1;
    const int target = IndexOf(*merged, s.Target);
    std::array<int, 4> joined{};
    for (int i = 0; i < 4; ++i) joined[i] = IndexOf(*merged, s.Joined[i]);
    // When the first two joined columns are the same one, its text is added once and not twice.
    // The names are compared trimmed but with case.
    const bool thirdDiffers = s.Joined[1].trimmed() != s.Joined[0].trimmed();

    // The source's fields in the merged rows' order, found by name.
    const int fieldCount = merged->FieldCount();
    // An entry of -1 marks a merged field with no counterpart in bound; its value is left null.
    std::vector<int> sourceField(fieldCount, -1);
    for (int i = 0; i < fieldCount; ++i)
        for (int j = 0; j < bound.FieldCount(); ++j)
            if (bound.Field(j).FieldName().compare(merged->Field(i).FieldName(), Qt::CaseInsensitive) == 0) {
                sourceField[i] = j;
                break;
            }
    const int boundKey1 = key1 >= 0 ? sourceField[key1] : -1;
    const int boundKey2 = key2 >= 0 ? sourceField[key2] : -1;

    // Rows are gathered first and the target texts joined on them; a key's first row
    // is found by hash, as the walk from the first merged row would find it.
    std::vector<QVariantList> rows;
    std::vector<QString> targetText;
    std::vector<bool> joinedInto;  // rows whose target text grew
    QHash<QString, qsizetype> firstRowOfKey;
    const int count = static_cast<int>(bound.VisibleRecordCount());
    rows.reserve(count);
    for (int r = 0; r < count; ++r) {
        qsizetype found = -1;
        QString key;
        if (merging) {
            const QString k1 = KeyText(bound, r, boundKey1);
            // The null character keeps the two parts apart: without it "AB" with "C" and "A" with
            // "BC" would be the same key.
            key = s.UseBothKeys == 1 ? k1 + QChar(0) + KeyText(bound, r, boundKey2) : k1;
            found = firstRowOfKey.value(key, -1);
            // The last row is the one created last, not the one last joined into. Keys A, B, A,
            // empty make two rows: the third joins A's row and the fourth joins B's. An empty key
            // in the very first row has nothing to join and starts a row of its own.
            if (found < 0 && s.EmptyKeyJoinsLast && k1.isEmpty() && !rows.empty())
                found = static_cast<qsizetype>(rows.size()) - 1;
        }
        if (found >= 0) {
            // Without a target column the duplicate row still disappears into the first one, which
            // keeps its own values.
            if (target < 0) continue;
            QString& text = targetText[found];
            joinedInto[found] = true;
            auto from = [&](int field) { return field >= 0 ? bound.TextAt(r, sourceField[field]) : QString(); };
            // The first joined text gets a separator in front, the other three get one on both
            // sides. With target "A", separator "," and the texts "x" and "y", the result grows
            // from "A" to "A,x" and then to "A,x,y,".
            if (joined[0] >= 0) text += s.Separator[0] + from(joined[0]);
            if (joined[1] >= 0 && thirdDiffers) text += s.Separator[0] + from(joined[1]) + s.Separator[0];
            if (joined[2] >= 0) text += s.Separator[1] + from(joined[2]) + s.Separator[1];
            if (joined[3] >= 0) text += s.Separator[2] + from(joined[3]) + s.Separator[2];
            continue;
        }
        QVariantList values;
        values.reserve(fieldCount);
        for (int i = 0; i < fieldCount; ++i)
            values << (sourceField[i] >= 0 ? bound.ValueAt(r, sourceField[i]) : QVariant());
        // The size before the push is the index the new row is about to get. targetText,
        // joinedInto and rows must each grow by one here, since found indexes all three.
        if (merging) firstRowOfKey.insert(key, static_cast<qsizetype>(rows.size()));
        targetText.push_back(target >= 0 && sourceField[target] >= 0 ? bound.TextAt(r, sourceField[target])
                                                                     : QString());
        joinedInto.push_back(false);
        rows.push_back(std::move(values));
    }
    // If an append throws, the partly filled dataset is dropped on return and the result carries
    // the error without data.
    try {
        for (size_t i = 0; i < rows.size(); ++i) {
            // Only a grown target is written as text; the others keep their typed values.
            if (target >= 0 && joinedInto[i]) rows[i][target] = targetText[i];
            merged->AppendRow(rows[i]);
        }
    } catch (const std::exception& e) {
        result.Error = QString::fromUtf8(e.what());
        return result;
    }
    merged->First();
    result.Data = std::move(merged);
    return result;
}
