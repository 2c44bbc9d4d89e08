// The condition list of report and print dialogs: edits a filter definition
// in place through the condition dialog and, for definitions of a report
// group (Kind above 0), stores and reopens named condition sets.
#pragma once

#include "ui/framework/FilterCondDlg.h"
#include "platform/ui/ComCtrls.h"
#include "ui/framework/LocalCDSFrame.h"

class TColumn;
class TPanel;

class TFilterCDSFrame : public TLocalCDSFrame {
  VIVUR_CLASS(TFilterCDSFrame)
 public:
  explicit TFilterCDSFrame(TComponent* owner) : TLocalCDSFrame(owner) {}
  void AfterConstruction() override;

  TPanel* pnl_Top = nullptr;
  // Not owned.
  TFilterDef* FilterDef = nullptr;
  TFilterCondDlg* CondDlg = nullptr;

  void LoadFilterDef(TDataSetDef* def, TFilterDef* filter, bool print);
  void SetOnFieldFilter(const TFilterFieldEvent& handler) { CondDlg->OnFieldFilter = handler; }
  void SetNoJoinedFields(bool on) { CondDlg->NoJoinedFields = on; }
  void SetFieldAccessKey(int ddId) { CondDlg->FieldAccessKey = ddId; }

  void ItemToRecord(TCollectionItem* item) override;
  int EditItem(TCollectionItem* item, int nextState, int prevState) override;
  virtual TFilterCondDlg* CreateCondDlg();

  void btn_NewClick(TObject* Sender);
  void btn_OpenClick(TObject* Sender);
  void btn_SaveClick(TObject* Sender);
  void btn_SaveAsClick(TObject* Sender);
  void dbg_ExprVarsDrawColumnCell(TObject* Sender, const QRect& Rect, int DataCol, TColumn* Column,
                                  TGridDrawState State);

 private:
  void showSetName();
  bool confirmReplace();
  TDataSetDef* def_ = nullptr;
  bool print_ = false;
};
