// Check-list boxes mapped to bit sets through a field definition's pick
// list (item i stands for bit ValueList[i], or bit i without values) and to
// lists of ids (each item's object is its id).
#pragma once

#include <QString>
#include <bitset>

class TDDField;
class TCheckListBox;

// The bit of an item, -1 when it has none; the item of a bit, -1 likewise.
int PickItemBit(const TDDField* fieldDef, int itemIndex);
int PickBitItem(const TDDField* fieldDef, int bit);

quint32 CheckedItemsToBits(const TDDField* fieldDef, const TCheckListBox* list);
void BitsToCheckedItems(const TDDField* fieldDef, TCheckListBox* list, quint32 bits);
quint64 CheckedItemsToBits64(const TDDField* fieldDef, const TCheckListBox* list);
void Bits64ToCheckedItems(const TDDField* fieldDef, TCheckListBox* list, quint64 bits);

// The checked items' ids joined by ",", their captions joined by " + ".
void CheckedIdsToText(const TCheckListBox* list, QString& text);
void CheckedCaptionsToText(const TCheckListBox* list, QString& text);
// Unchecks everything, then checks the item of every id in the text;
// texts that are not numbers and ids no item has are passed over.
void TextToCheckedIds(const QString& text, TCheckListBox* list);
// The same with a set of ids 0..255 (larger ids are left out and unchecked).
void CheckedIdsToByteSet(const TCheckListBox* list, std::bitset<256>& ids);
void ByteSetToCheckedIds(const std::bitset<256>& ids, TCheckListBox* list);
