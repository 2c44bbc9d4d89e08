// The standard descriptions of a voucher line: the texts kept on the line's
// detail accounts and their parents (levels 1 to 5), then on its account
// and the account's parents, and beside them the voucher's description and
// the other lines' descriptions; the user picks one or types his own. The
// sales, inventory and cost dialogs derive from it by naming their key
// fields.
//
//   QString desc = lines->FieldByName("tr_Desc")->AsString();
//   if (TStdDescDlg::Execute(lines, desc)) ...   // desc: the chosen text
#pragma once

#include "accounting/accounts/ui/DescMngr.h"
#include "platform/ui/Forms.h"

#include <QSet>

class TBitBtn;
class TClientDataSet;
class TEdit;
class TLabel;
class TListBox;
class TSpeedButton;

inline constexpr int StdDescMaxCount = 10000;

class TStdDescDlg : public TForm, public IStdDescList {
  VIVUR_CLASS(TStdDescDlg)
 public:
  explicit TStdDescDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TLabel *lbl_Desc = nullptr, *lbl_StdDesc = nullptr, *lbl_OtherLinesDesc = nullptr;
  TEdit* edt_Desc = nullptr;
  TListBox *lb_StdDesc = nullptr, *lb_OtherLinesDesc = nullptr;
  TSpeedButton *btn_StdDesc = nullptr, *btn_OtherLinesDesc = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;
  // The lines the dialog was opened on (not owned).
  TClientDataSet* Lines = nullptr;

  // True when the user confirms; desc is then the edited text.
  static bool Execute(TClientDataSet* lines, QString& desc);

  // The line's account key field and the format of its detail key fields.
  virtual QString AccKeyFieldName() const { return QStringLiteral("tr_AccKey"); }
  virtual QString DetKeyFieldFmt() const { return QStringLiteral("tr_Det%dKey"); }

  // The descriptions of the account (detail) and of every parent above it;
  // a missing row ends the walk.
  void AddAccStdDescs(int key);
  void AddDetStdDescs(int key);
  // To the standard (other lines') list: empty texts, texts already there
  // and texts beyond 10,000 are left out.
  void AddDesc(const QString& text) override;
  void AddOtherDesc(const QString& text);
  void LoadDescs();
  void LoadOtherDescs();

  void btn_DescClick(TObject* Sender);
  void lb_DescKeyPress(TObject* Sender, QChar& Key);
  void edt_DescEnter(TObject* Sender);
  void edt_DescExit(TObject* Sender);

 protected:
  // Runs the dialog on the lines: true on OK.
  bool run(TClientDataSet* lines, QString& desc);

 private:
  void addStdDescs(const QString& sql, int key);
  static void addUnique(TListBox* list, QSet<QString>& held, const QString& text);
  QSet<QString> std_, other_;
  int lineKey(const QString& field) const;
};
