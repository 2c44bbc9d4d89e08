// "تعريف متغیرهای روش صدور": the variables of an export method, kept as
// the DFM text of a TWExpVarComp, shown as a list and edited one by one in
// TWExpVarDlg (added, inserted, copied, moved and deleted in the list).
//
//   QString text = storedVars;
//   if (TWExpVarsDefDlg::Execute(text)) store(text);   // OK writes the text back
#pragma once

#include "fileio/WExpVar.h"
#include "platform/ui/Forms.h"
#include "ui/framework/LocalCDSFrame.h"

class TBitBtn;

inline constexpr char SWExpVarsDefCaption[] = "تعريف متغیرهای روش صدور";
inline constexpr char SWExpVarsListCaption[] = "متغیرهای روش صدور";

// The list of variables: position, name, type, value, total of earlier
// runs (aggregates only) and remarks (counter, aggregate).
class TWExpVarsCDSFrame : public TLocalCDSFrame {
  VIVUR_CLASS(TWExpVarsCDSFrame)
 public:
  explicit TWExpVarsCDSFrame(TComponent* owner) : TLocalCDSFrame(owner) {}
  void AfterConstruction() override;

  void ItemToRecord(TCollectionItem* item) override;
  int EditItem(TCollectionItem* item, int nextState, int prevState) override;

  // A number as the list shows it: up to 9 decimals, thousands separated.
  static QString NumberText(double value);
};

class TWExpVarsDefDlg : public TForm {
  VIVUR_CLASS(TWExpVarsDefDlg)
 public:
  explicit TWExpVarsDefDlg(TComponent* owner);
  ~TWExpVarsDefDlg() override;
  void AfterConstruction() override;

  TWExpVarsCDSFrame* VarsFrame = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  // Reads the stored text (strictly, as outside input) into the list.
  void Load(const QString& varsText);
  QString Text();
  TWExpVars* Vars() const { return vars_->ExpVars(); }

  // True on OK with the edited variables' text.
  static bool Execute(QString& varsText);

 private:
  TWExpVarCompPtr vars_;
};
