#pragma once
// The settings centre without its window: it reads the program-wide print options from
// PP_CONFIG into the values its window shows (refreshing the program-wide copies of
// some of them on the way) and stores the values back, each on its own query.
//
// Unlike the writers of ConfigStore, the settings centre's writes do not reload
// ConfigQuery.
#include <QString>

#include <memory>

class TFireBirdQuery;

// What the window shows and carries; the names of its controls in brackets.
struct TConfigCentreValues {
    bool GlobalOffset = false;       // (A) XCheckBox1, setting 1
    int OffsetX = 0;                 // IntEdit1, setting 2
    int OffsetY = 0;                 // IntEdit2, setting 3
    bool TimedPrint = false;         // (B) XCheckBox2, setting 4
    int IntervalMs = 200;            // IntEdit3, setting 5; never below MinIntervalMs
    bool OffsetInMm = false;         // OffSetRd2 (hidden; OffSetRd1 otherwise), setting 6
    bool AutoPaperFeed = false;      // (C) XCheckBox3, setting 7
    bool StripPhoneSymbols = false;  // (D) XCheckBox4 (hidden), setting 9
    bool WidthCompensation = false;  // (C1) XCheckBox5, setting 10 stored inverted
    int StatementDecimals = 3;       // NumEdit (hidden, 1 to 6), setting 12
    bool Landscape = false;          // (C2) XCheckBox6, setting 16 stored inverted
    bool PreferExcel = false;        // (H) Cb_ReadExcel, setting 36

    static constexpr int MinIntervalMs = 200;
    static constexpr int MinStatementDecimals = 1;
    static constexpr int MaxStatementDecimals = 6;

    bool operator==(const TConfigCentreValues&) const = default;
};

class TConfigCentre {
public:
    TConfigCentre();
    ~TConfigCentre();
    TConfigCentre(const TConfigCentre&) = delete;
    TConfigCentre& operator=(const TConfigCentre&) = delete;

    // Reads every option into Values, and sets GlobalOffsetUnit, AutoPaperFeed,
    // StripPhoneSymbols, WidthCompensationOn, StatementDecimals, PriceDecimals,
    // LandscapeOn and PreferExcelApp from the table. A setting without a row leaves its
    // value as it is (or takes the program-wide value). A failed read ends the load:
    // false, with the message in error; the values read so far stay.
    bool LoadSettings(QString* error = nullptr);

    // Stores Values and sets the program-wide values. Settings 1 to 3 are only updated
    // (nothing is stored for them when their rows are missing); when one of those
    // updates fails, the program-wide offsets and the timed-printing values keep their
    // old state. Every other setting is written whatever happened before. False when any
    // write failed, with every failure's message in error.
    bool SaveSettings(QString* error = nullptr);

    // Reopens the own query on the setting's row; true when it opened (with or without
    // a row).
    bool OpenConfigRow(int id);
    TFireBirdQuery* Query() const { return query_.get(); }

    // Replaces the setting's row on the own query (see StoreConfigRow).
    bool SaveConfigInt(int id, int value, QString* error = nullptr);

    TConfigCentreValues Values;

private:
    // The CONFIG_IVALUE of the setting's row; false without a row. Raises
    // EFireBirdError when the query fails.
    bool ReadRow(int id, int& value);
    // One update of settings 1 to 3. Raises EFireBirdError.
    void UpdateRow(int id, int value);

    std::unique_ptr<TFireBirdQuery> query_;
};
