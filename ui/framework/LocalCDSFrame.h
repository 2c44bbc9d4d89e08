// A small frame that edits a caller's collection in a read-only grid over
// a local dataset holding one record per item (record n is item n-1). The
// dataset is only a picture of the collection, rebuilt after every change;
// descendants tie their item class to the grid's fields and to its editor
// through ItemToRecord, EditItem and CopyItem.
#pragma once

#include "platform/data/Field.h"
#include "platform/ui/Forms.h"

#include <initializer_list>
#include <memory>

class TClientDataSet;
class TCollection;
class TCollectionItem;
class TDBGrid;
class TDataSource;
class TLabel;
class TToolBar;
class TToolButton;

// Browse-button states of EditItem.
enum : int { ebsHidden = 0, ebsDisabled = 1, ebsEnabled = 2 };

class TLocalCDSFrame : public TFrame {
  VIVUR_CLASS(TLocalCDSFrame)
 public:
  explicit TLocalCDSFrame(TComponent* owner);
  ~TLocalCDSFrame() override;
  void AfterConstruction() override;

  TToolBar* tb_Local = nullptr;
  TToolButton *btn_Add = nullptr, *btn_Insert = nullptr, *btn_Edit = nullptr, *btn_Delete = nullptr,
              *btn_Copy = nullptr, *btn_Sep1 = nullptr, *btn_MoveUp = nullptr, *btn_MoveDown = nullptr,
              *btn_Sep2 = nullptr, *btn_New = nullptr, *btn_Open = nullptr, *btn_Save = nullptr,
              *btn_SaveAs = nullptr;
  TLabel* lbl_Local = nullptr;
  TDBGrid* dbg_ExprVars = nullptr;
  TDataSource* LocalDSrc = nullptr;
  TClientDataSet* LocalCDS() const { return localCDS_.get(); }

  // The list edited; not owned.
  TCollection* Collection = nullptr;
  QString ItemNoun;
  bool ConfirmDelete = true;

  virtual void ItemToRecord(TCollectionItem* item) {}
  // Answers mrOk, mrCancel, 6 (OK, then the previous item) or 7 (OK, then
  // the next one).
  virtual int EditItem(TCollectionItem* item, int nextState, int prevState) { return mrCancel; }
  virtual void CopyItem(TCollectionItem* source, TCollectionItem* item);

  void LoadCollection(TCollection* collection);

  void btn_AddClick(TObject* Sender);
  void btn_EditClick(TObject* Sender);
  void btn_DeleteClick(TObject* Sender);
  void btn_CopyClick(TObject* Sender);
  void btn_MoveUpClick(TObject* Sender);
  void btn_MoveDownClick(TObject* Sender);
  void dbg_ExprVarsKeyDown(TObject* Sender, quint16& Key, TShiftState Shift);

 protected:
  // The buttons' hints for items called `noun` ("افزودن <noun> در انتها"
  // and the like).
  void SetItemHints(const QString& noun);
  // The grid's columns over the local fields, in their order.
  struct TListColumn {
    const char* field;
    const char* title;
    int width;
  };
  void AddListColumns(std::initializer_list<TListColumn> columns);
  // Reopens the local dataset with Dummy and these fields.
  void SetLocalFields(const std::vector<TFieldDef>& fields);
  TToolButton* addButton(const char* name, int imageIndex, void (TLocalCDSFrame::*handler)(TObject*));
  // The item of the current record, null when there is none.
  TCollectionItem* currentItem() const;

 private:
  void appendRecord(TCollectionItem* item, bool insert);
  std::unique_ptr<TClientDataSet> localCDS_;
};
