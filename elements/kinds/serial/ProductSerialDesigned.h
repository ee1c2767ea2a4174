#pragma once
// The property object of the product serial: the text entry's (PEditDesigned.h), then
// ProductSerialSetting (the segment block as "_"-variant Base64 text), SerialName (the
// caption of its run-time settings) and ReadOnly. It answers the serial faces: the
// designer edits segments through IKIVOSerialDesign, the main window builds the
// run-time settings (IKivoSerialRunSetting), asks CheckPrintRange before a print and
// calls NextValue after it. Being a text entry's design object, it also takes
// followers (IKIVOEvent), so a barcode or an entry can show the number.
//
// What it guards, so that a number is never printed wrong, twice, or skipped without a
// trace:
// - A stored block whose head, count and sizes disagree with its length is dropped (the
//   reason goes to the error log), and the element refuses to print until it has a
//   sound one.
// - BuildValue in the designer only reads; at run time it also rolls date segments
//   over. A segment that cannot be composed (a counter the database lacks, an invalid
//   counter number or display length, a failed read) empties the number, and the
//   element refuses to print, naming the segment and the reason.
// - CheckPrintRange first makes any counter step a failed NextValue left, then
//   composes the number afresh (today's date, the counters as they stand now), then
//   checks the ranged counters.
// - NextValue advances every counter that advances after a print by exactly one step
//   and shows the next number; when a counter cannot advance it raises ESerialError,
//   so the print run stops, and the element refuses to print until the step is made.
// - Several seats on one database (the store is shared): once the range check passed,
//   CheckPrintRange draws the counter steps of the page (TSerialEngine::Reserve) and
//   composes the number from them, so that no other seat shows it; NextValue then
//   advances nothing more. A reservation that no print used (the page failed, another
//   element refused it) goes to the error log and is never shown again.
#include "elements/kinds/serial/segments/SerialEngine.h"
#include "elements/kinds/serial/segments/SerialSettingBlock.h"
#include "elements/kinds/text/PEditDesigned.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TCustomProductSerial;
class TSerialRunSettings;

class TProductSerialDesigned : public TPEditDesigned,
                               public IKIVOSerialDesign,
                               public IKivoSerialRunSetting,
                               public IKivoAutoValue,
                               public IKivoQueryPrintInfo {
public:
    explicit TProductSerialDesigned(TCustomProductSerial* control);
    ~TProductSerialDesigned() override;

    static const TClassInfo& StaticClassType();
    const TClassInfo& ClassType() const override { return StaticClassType(); }

    TCustomProductSerial* Serial() const { return serial_; }

    // ---- Published properties ---------------------------------------------------------
    QString ProductSerialSetting() const { return block_.ToSafeBase64(); }
    // A text that is no sound block leaves the element without segments.
    void SetProductSerialSetting(const QString& text);
    QString SerialName() const { return serialName_; }
    void SetSerialName(const QString& name);

    // ---- The segments ---------------------------------------------------------------------
    const TSerialSettingBlock& Block() const { return block_; }
    // Why the last stored block was dropped; empty when it was sound.
    const QString& BlockDamage() const { return blockDamage_; }
    TSerialEngine& Engine() { return engine_; }
    // The date of the segments whose date is chosen at run time; now at creation.
    QDateTime RunDate() const { return runDate_; }
    void SetRunDate(const QDateTime& moment) { runDate_ = moment; }
    // The element lives on the designer's page.
    bool IsDesigning() const;
    // SerialName when it is not blank, else the display caption.
    QString DisplayName();

    // Composes the number and shows it (PrevText takes the text shown before; the
    // followers get the new one). Designing: reads only. An incomplete number shows as
    // the empty text. Returns what it shows.
    QString Rebuild(bool designing);
    // The reasons the number shown could not be composed; empty when it was.
    const QStringList& BuildErrors() const { return buildErrors_; }

    // ---- IKIVOSerialDesign --------------------------------------------------------------
    // n segments: the first ones kept, new ones empty; 0 or less: none. More than the
    // block can hold is refused.
    void SetSegmentCount(int count) override;
    int GetSegmentCount() override { return block_.Count(); }
    // Segment i, or a zero segment for an index outside the block.
    void GetSegment(int index, TSerialSegment& segment) override;
    // Stores the segment when 0 <= i < count; otherwise nothing.
    void SetSegment(const TSerialSegment& segment, int index) override;
    // Rebuild(IsDesigning()).
    QString BuildValue() override;

    // ---- IKivoSerialRunSetting ----------------------------------------------------------
    QString BuildRunSettings(QWidget* parent) override;
    TSerialRunSettings* RunSettings() { return runSettings_.get(); }

    // ---- IKivoAutoValue ------------------------------------------------------------------
    // Raises ESerialError when a counter could not advance.
    void NextValue() override;

    // ---- IKivoQueryPrintInfo -------------------------------------------------------------
    bool CheckPrintRange(QString& message) override;

private:
    // Draws the steps of the next page and composes its number from them; the lines
    // of what failed go to fail, the indexes of segments out of range to failed.
    void ReserveForPrint(const std::function<void(const QString&)>& fail, QString& lines, std::vector<int>& failed);
    // Forgets a reservation no print used, with a trace in the error log.
    void DropReservation(const QString& why);

    TCustomProductSerial* serial_;
    TSerialSettingBlock block_;
    QString blockDamage_;
    TSerialEngine engine_;
    QString serialName_;
    QDateTime runDate_;
    QStringList buildErrors_;
    // The number composed from the reserved steps, for the trace of a dropped one.
    QString reservedText_;
    std::unique_ptr<TSerialRunSettings> runSettings_;
};
