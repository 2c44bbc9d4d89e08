// The report's currency rates on screen: the dialog that edits one rate,
// and the list of every unit's rate that the report and print dialogs put
// on a tab of their own. Rates changed there belong to that report only.
//
//   frame->LoadList(&params.CnvCurrList);   // editing a row writes the rate back
#pragma once

#include "accounting/ledgers/ui/TransMDCalcer.h"
#include "platform/ui/Collection.h"
#include "ui/framework/LocalCDSFrame.h"

#include <memory>

class TBitBtn;
class TLabel;
class TZfdNumEdit;

inline constexpr char SCnvCurrDlgCaption[] = "محاوره تدوین یک نرخ ارز";
inline constexpr char SCnvCurrCodeName[] = "کد و نام واحد ارز: (%d) %s";
inline constexpr char SCnvCurrListCaption[] = "نرخهای تبدیل ارز";

class TCnvCurrDlg : public TForm {
  VIVUR_CLASS(TCnvCurrDlg)
 public:
  explicit TCnvCurrDlg(TComponent* owner);
  void AfterConstruction() override;

  TLabel* lbl_CodeName = nullptr;
  TLabel* lbl_CnvToMain = nullptr;
  TZfdNumEdit* edt_CnvToMain = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  // The rate of one unit, edited modally; OK writes it into the item.
  // Answers the modal result.
  static int EditRate(TCnvCurrInf& rate);
};

// One row of the list: the unit and its rate, in the list's order.
class TCnvCurrItem : public TCollectionItem {
  VIVUR_CLASS(TCnvCurrItem)
 public:
  explicit TCnvCurrItem(TCollection* collection) : TCollectionItem(collection) {}
  TCnvCurrInf Inf;
};

class TCnvCurrCDSFrame : public TLocalCDSFrame {
  VIVUR_CLASS(TCnvCurrCDSFrame)
 public:
  explicit TCnvCurrCDSFrame(TComponent* owner);
  ~TCnvCurrCDSFrame() override;
  void AfterConstruction() override;

  // Shows the list; edits go back into it. Not owned.
  void LoadList(TCnvCurrList* list);
  // The rate as the list shows it: nine decimals, at most 19 characters.
  static QString RateText(double rate);

  void ItemToRecord(TCollectionItem* item) override;
  int EditItem(TCollectionItem* item, int nextState, int prevState) override;

 private:
  TCnvCurrList* list_ = nullptr;
  std::unique_ptr<TOwnedCollection<TCnvCurrItem>> items_;
};
