// The content page of the print designer's component editor: what a text
// component prints (a system content, a field of a dataset definition, a
// fixed text, the variables of a text combination) and how its value is
// formatted. It is the screen content page with the print components'
// lists and rules; the column-set editor uses it for its cells too.
#pragma once

#include "designer/forms/ui/ContentFrame.h"
#include "ui/framework/LocalCDSFrame.h"

#include <memory>

class TMemo;
class TZpdMemoVars;

inline constexpr char SPceContentNotAssigned[] = "تعيين نشده";
// System contents whose rows belong to a dataset (row number, row count).
inline constexpr int RowNumberContentId = 60101;
inline constexpr int RowCountPrnContentId = 60102;

// "تعيين نشده", the definition's printable contents, then the system's
// print contents; each item's object is its content.
void FillPrintContents(TDataDef* dataDef, TStrings* items);

enum class TPceContentKind { None, Label, DBText, DBImage, DBRichText, MemoVar, ZPFGField, Expr, ExprMemo };
TPceContentKind PceContentKindOf(const TPersistent* component);

// The variables of a text combination in a list; each is edited in a
// nested component editor built from its XMLData.
class TMemoVarsCDSFrame : public TLocalCDSFrame {
  VIVUR_CLASS(TMemoVarsCDSFrame)
 public:
  explicit TMemoVarsCDSFrame(TComponent* owner);
  void AfterConstruction() override;
  TCompEditDlg* Editor = nullptr;  // the editor holding the content page

  void LoadVars(TZpdMemoVars* vars, TCompEditDlg* editor);
  void ItemToRecord(TCollectionItem* item) override;
  int EditItem(TCollectionItem* item, int nextState, int prevState) override;
};

class TpceContentFrame : public TceContentFrame {
  VIVUR_CLASS(TpceContentFrame)
 public:
  TpceContentFrame(TComponent* owner, TCompEditDlg* editor);
  ~TpceContentFrame() override;

  TMemo* mem_FixCap = nullptr;
  TPanel* pnl_ExprMemo = nullptr;
  TCheckBox* cb_RemoveBlankLines = nullptr;
  TMemoVarsCDSFrame* MemoVarsFrame = nullptr;
  // The page's copy of a text combination's variables.
  std::unique_ptr<TZpdMemoVars> FMemoVars;
  TPceContentKind PceKind = TPceContentKind::None;

  void LoadFromComponent(TDOMDocument* document, TPersistent* component) override;
  void SaveToComponent(TDOMDocument* document, TPersistent* component) override;
  bool AcceptField(TDDField* field) const override;

  // The expression page changed the kind of value: the format controls
  // follow that type.
  void ApplyTypeToFormat(TDDFieldDataType type, bool unitRelated, bool byUser);

  void cb_FieldNameChange(TObject* sender) override;
  void cb_ContentIdChange(TObject* sender);
  void mem_FixCapChange(TObject* sender);

 private:
  void arrangePrint();
  void fillPrintContents();
  void loadDataSet(TDataSetDef* dataSetDef, const QString& fieldName, const QString& fieldDesc);
  TDataSetDef* chosenDataSet(const TComboBox* combo) const;
  void captionChanged(const QString& caption, bool field);
  bool watchFixCap_ = false;
  bool askedWrap_ = false;
};
