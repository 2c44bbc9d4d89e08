// The print side of the detail accounts: the detail record with every
// field of the common complete group (address-book fields included), as
// the tree prints read it (dd_DetTree, 104) and as the detail list reads
// it (dd_DetList, 355); and the small detail operations that document
// editors and reports use: a detail's document address, its address-book
// row, its code and name.
#pragma once

#include "platform/ui/Forms.h"

#include <functional>
#include <memory>

class TDataDef;
class TDataSetDef;
class TOrvaCDS;

// The row the address-book picker chose: its key, its surname or firm
// name and the address text the picker composed.
struct TAddrBookChoice {
  int Key = 0;
  QString SurnameFirm;
  QString Address;
};
// The address-book picker (installed by the address book's screens):
// opens at startKey with the report parameters in the mode; true with the
// choice. None installed: nothing is chosen.
using TAddrBookPicker = std::function<bool(int startKey, TObject* params, int mode, TAddrBookChoice& choice)>;
void SetAddrBookPicker(TAddrBookPicker picker);

class TDetBaseDD_DM : public TDataModule {
  VIVUR_CLASS(TDetBaseDD_DM)
 public:
  explicit TDetBaseDD_DM(TComponent* owner);
  ~TDetBaseDD_DM() override;
  QStringList DfmResources() const override;

  TDataDef* dd_DetTree = nullptr;
  TDataSetDef* dsd_DetTree = nullptr;
  TDataDef* dd_DetList = nullptr;
  TDataSetDef* dsd_DetList = nullptr;

  void DataModuleCreate(TObject* Sender);

  // The address for documents of a detail's address-book row (its document
  // address, else its address); empty for no key or no row.
  QString GetDetDocAddress(int detKey);
  // Opens the address-book picker at the detail's linked row (in mode, or
  // in mode 1 when the detail has none); true with the choice.
  bool SelectDetAddressBookEntry(int detKey, TObject* params, int mode, TAddrBookChoice& choice);
  // For a grid column, a data-aware edit or memo: the detail of the named
  // field of its dataset gets an address chosen in the address book,
  // written into the control's field. Other controls are ignored.
  void PickDetAddress(TObject* control, const QString& keyFieldName);
  // "(code) name"; empty when the detail is not found.
  QString GetDetCodeName(int detKey);

 private:
  TOrvaCDS& requestDataSet();
  std::unique_ptr<TOrvaCDS> reqCDS_;
};

extern TDetBaseDD_DM* DetBaseDD_DM;
