// The screen that renames the check marks of one kind: a grid of the kind's
// rows in which only the names can be edited, each change saved at once
// and reflected at once in the application's list of mark names, so that
// the check-mark fields of other open screens show the new name. The set
// of marks is fixed: inserting and deleting do nothing.
#pragma once

#include "ui/framework/MasterCDSFrame.h"

#include <functional>

class TZfdDBGrid;

inline constexpr char SCheckMarksKindWhere[] = "cm_Kind = %d";

class TCheckMarksCDSFrame : public TMasterCDSFrame {
  VIVUR_CLASS(TCheckMarksCDSFrame)
 public:
  // Owner and parent form: the main window; parent frame its home frame.
  TCheckMarksCDSFrame(TParentForm* mainForm, int kind, const QString& caption);
  QStringList DfmResources() const override;
  void AfterConstruction() override;

  TZfdDBGrid* dbg_CheckMarks = nullptr;
  int Kind = 0;

  void DoCreate() override;
  void DynCDSBeforeInsert(TDataSet* DataSet) override;
  void DynCDSBeforeDelete(TDataSet* DataSet) override;
  void DynCDSAfterAutoApply(TOrvaCDS* Sender, bool AfterDelete);

 private:
  QString caption_;
};

using TCheckMarksFrameFactory = std::function<TCheckMarksCDSFrame*(TParentForm* mainForm, int kind,
                                                                    const QString& caption)>;

// The main window's menu commands: the facility of the kind is required
// (a refusal and a silent abort without it), the names are read again, the
// frame is made, opened on the data definition ddId and floated.
TCheckMarksCDSFrame* ShowCheckMarks(TParentForm* mainForm, const TCheckMarksFrameFactory& frameClass, int kind,
                                    int ddId, const QString& caption);
TCheckMarksCDSFrame* ShowCheckMarks(TParentForm* mainForm, int kind, int ddId, const QString& caption);
