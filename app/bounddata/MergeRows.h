#pragma once
// Merging the bound rows of one order: rows whose key columns agree become one row,
// the chosen columns' texts joined into a target column. The choices are the
// template's Combine settings; the merged rows are built in full in a new dataset
// that then takes the place of the bound data, so a failure changes nothing.
#include <QString>

#include <array>
#include <memory>

class TCustomOrvoMemoryData;
class TOrvoDataSet;

struct TMergeSettings {
    QString KeyColumn1;  // Combine_CB_1
    QString KeyColumn2;  // Combine_CB_2
    // Combine_CB_Use2: 1 both keys, 0 key 1 alone, anything else: no row merges.
    int UseBothKeys = -1;
    // Combine_CB_Use3: a row with an empty key 1 joins the last merged row.
    bool EmptyKeyJoinsLast = false;
    QString Target;                    // Combine_CA_1
    std::array<QString, 4> Joined;     // Combine_CA_2 .. Combine_CA_5
    std::array<QString, 3> Separator;  // Combine_sEdit_1 .. 3, decoded
};

// The Combine keys of a template's settings XML.
TMergeSettings ReadMergeSettings(const QString& settingsXml);

struct TMergeResult {
    // The merged rows with the fields of the bound data; null when nothing was made.
    std::unique_ptr<TOrvoDataSet> Data;
    // Set when the merge could not run or failed; the bound data stays as it is then.
    QString Error;
};

// The merge over every row of bound, from the first; bound's cursor is not moved.
// Key values compare trimmed and upper-cased. Without the key columns the settings
// need, nothing is made (and no error: there is nothing to merge by).
TMergeResult MergeDuplicateRows(const TCustomOrvoMemoryData& bound, const TMergeSettings& settings);
