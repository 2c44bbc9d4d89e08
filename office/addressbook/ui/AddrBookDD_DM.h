// The definition module of the address book: the entries as the list, its
// dialog and its print read and edit them (dd_AddrBook, 12), and the
// relations of one entry read from both sides (dd_AddrBookRels, 13), with
// the field events that tie an entry to its geographic location and a
// relation to its related entry.
//
//   RequireAddrBookDD().FillRelKindCaptions(dsd);   // "همكار (3)" ...
#pragma once

#include "platform/ui/Forms.h"

#include <QVariant>

#include <functional>

class TDataDef;
class TDataSetDef;
class TField;
class TVirtualField;

// Screen and report kinds of the address book.
inline constexpr int AddrBookListKind = 12;
inline constexpr int AddrBookDlgKind = 13;
inline constexpr int AddrBookRelsKind = 14;
// The stored entry dialog of address selection.
inline constexpr int AddrBookAddrSelDlgForm = -821;
// Check-mark kind of the relation names and its facility.
inline constexpr int AddrBookRelCheckMarkKind = 1;

inline constexpr char SAddrBookGeoLocGone[] = "محل جغرافيايي مورد نظر يافت نشد (يا حذف شده است)";
inline constexpr char SAddrBookEntryGone[] = "سطر دفتر تلفن و نشاني يافت نشد (يا حذف شده است)";

class TAddrBookDD_DM : public TDataModule {
  VIVUR_CLASS(TAddrBookDD_DM)
 public:
  explicit TAddrBookDD_DM(TComponent* owner);
  ~TAddrBookDD_DM() override;
  QStringList DfmResources() const override;

  TDataDef* dd_AddrBook = nullptr;
  TDataSetDef* dsd_AddrBook = nullptr;
  TDataDef* dd_AddrBookRels = nullptr;
  TDataSetDef* dsd_AddrBookRels = nullptr;

  // Each pick-list item of nabr_RelKind becomes "name (v + 1)" with the
  // name of check mark v of kind 1.
  void FillRelKindCaptions(TDataSetDef* dsd);

  // ---- handlers ----
  void DataModuleCreate(TObject* Sender);
  void dd_AddrBookGetVDataInFrame(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData);
  void gl_KeyValidate(TField* Sender);
  void gl_CodeValidate(TField* Sender);
  void gl_CodeEditBtnClick(TObject* Sender);
  void gl_NameEditBtnClick(TObject* Sender);
  void gl_NameValidate(TField* Sender);
  void ab_CoordValidate(TField* Sender);
  void ab_CoordEditBtnClick(TObject* Sender);
  // The map picker on an entry's coordinate field: it starts at the entry's
  // text when valid, else at its location's effective point; the entry's
  // address is the search text. True when the field took a point.
  bool EditCoordField(TField* field, QString& text);
  void nabr_ABKey2Validate(TField* Sender);
  void nabr_SurnameFirmEditBtnClick(TObject* Sender);
  void nabr_SurnameFirmValidate(TField* Sender);

 private:
  // Set while a key's refresh writes the joined fields.
  bool inGeoLocKey_ = false;
  bool inABKey2_ = false;
};

extern TAddrBookDD_DM* AddrBookDD_DM;

// Makes the module once for the program (under owner); later calls answer
// the one made.
TAddrBookDD_DM& RequireAddrBookDD(TComponent* owner = nullptr);

// The selection of a related entry that the relation's ellipsis opens (the
// address-book list installs it): true with the chosen key.
using TAddrBookEntryPicker = std::function<bool(int& key)>;
void SetAddrBookEntryPicker(TAddrBookEntryPicker picker);
