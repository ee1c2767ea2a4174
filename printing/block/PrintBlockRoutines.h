#pragma once
// The routines that build, copy, repeat, reorder, scale, test and prepare print blocks
// on their way from the elements to the printer, the preview and the print history.
// None of them shows anything; every one that reads a block first checks it whole
// (TPrintBlock::IsConsistent) and leaves a block that disagrees with itself untouched.
#include "printing/block/PrintBlock.h"

#include <QString>

#include <memory>

// Tests of PrintBlockHasItems.
inline constexpr int pbtColouredText = 0;      // a text whose FontColor is not 0
inline constexpr int pbtRotatedText = 1;       // a text with Rotated set and Angle not 0
inline constexpr int pbtStretchedPicture = 2;  // a picture with Stretch set

// Copies of the items in list order, dated now (or createdAt); nothing for an empty
// list or an item whose sizes disagree with its buffer.
std::unique_ptr<TPrintBlock> PackPrintBlock(const TPrintItemList& items);
std::unique_ptr<TPrintBlock> PackPrintBlock(const TPrintItemList& items, TDateTime createdAt);

// A copy of the block with its highlight word and its secret marks; nothing for no
// block or a block that disagrees with itself.
std::unique_ptr<TPrintBlock> CopyPrintBlock(const TPrintBlock* block);

// Appends copies 1..copies of every source item to target, copy k moved down by
// k x stepY (PlacedRect only; ControlRect stays), each secret when its source is.
// target may be source: the source items stay first, then copy 1 of each, then copy
// 2... Nothing for copies <= 0.
// False (nothing appended) when a source item is missing or disagrees with its sizes.
bool RepeatPrintItems(const TPrintItemList& source, TPrintItemList& target, int copies, int stepY);

// Moves the texts (kind 0) and 1D barcodes (kind 3) behind all other items, in the
// reverse of their former order, so that one drawing pass puts them over pictures,
// lines and shapes. The other items keep their order. Always true.
bool MoveTextAndBarcodeItemsLast(TPrintItemList& items);

// Scales every item's PlacedRect in place: left and top multiplied, width and height
// multiplied and added to the truncated left and top, all truncated toward zero (and
// held inside the 32-bit range). A factor of 0 leaves the block as it is. False when
// the block is missing, disagrees with itself or a factor is not a finite number.
bool ScalePrintBlock(TPrintBlock* block, double xFactor, double yFactor);

// Whether the block holds an item of the tested class (pbt... above); false for no
// block, an empty or refused block and any other test.
bool PrintBlockHasItems(const TPrintBlock* block, int test);

// Whether the text of a text item contains text (case-sensitive). An empty text is
// found nowhere, as with the substring search the history was written for.
bool PrintBlockContainsText(const TPrintBlock* block, const QString& text);

// Readies the texts for an on-screen view, in place: with highlight, every text item
// gets its Highlight byte and the block carries word; a text whose Angle div 900 is
// 0..3 gets its ControlRect as PlacedRect and angle 0; a text with a LineIndex above 0
// moves down 25 pixels per line. Other kinds stay. False when the block is missing or
// refused (nothing changed).
bool PrepareBlockForView(TPrintBlock* block, bool highlight, const QString& word);
