// One record of any dataset definition as caption and value pairs: the
// record field grid reads the row of a key through the application's free
// command provider (the definition's accepted fields, grouped when one of
// them is an aggregate) and shows each field as a row of its grid. The
// address-book form shows an entry inside the detail summary.
//
//   auto* f = Create<TRecFGFrame>(owner);
//   f->LoadRecord(dsd_AddrBook, key);   // key 0: nothing is read
//   if (f->Found) ...
#pragma once

#include "platform/ui/Forms.h"

#include <functional>
#include <memory>

class TDataSetDef;
class TDataSource;
class TDDField;
class TOrvaCDS;
class TSpeedButton;
class TZfdFieldGrid;

// The accept-field event may change the frame's own answer.
using TRecFGAcceptFieldEvent = std::function<void(TObject* Sender, TDDField* Field, bool& Accept)>;

class TRecFGFrame : public TFrame {
  VIVUR_CLASS(TRecFGFrame)
 public:
  explicit TRecFGFrame(TComponent* owner);
  ~TRecFGFrame() override;
  void AfterConstruction() override;

  TZfdFieldGrid* fg_Rec = nullptr;
  TDataSource* DataSource = nullptr;
  std::unique_ptr<TOrvaCDS> RecCDS;

  int RecKey = 0;
  bool Found = false;
  QString KeyFieldName;
  QString SelectList;
  QString GroupByList;
  TRecFGAcceptFieldEvent OnAcceptField;
  // The frame's own copy of the definition it was given.
  TDataSetDef* Def() const { return def_; }

  // Reads and shows the record of the key; a key not above 0 reads nothing.
  void LoadRecord(TDataSetDef* dsd, int key);

  // ---- virtual operations ----
  virtual void PrepareDef() {}
  virtual void BuildColumns();
  virtual void AddGridField(TDDField* field);
  virtual bool AcceptField(TDDField* field);
  virtual QString GetFromText();

 private:
  TDataSetDef* def_ = nullptr;
  QString keyExpr_;
};

// The address-book entry of a detail; its button lists the entries
// related to it (the address book installs the opener; none: disabled).
class TABInfoFrame : public TRecFGFrame {
  VIVUR_CLASS(TABInfoFrame)
 public:
  explicit TABInfoFrame(TComponent* owner) : TRecFGFrame(owner) {}
  void AfterConstruction() override;

  TSpeedButton* btn_ABRel = nullptr;
  void btn_ABRelClick(TObject* Sender);
};

// Opens the address book with the entries related to one (its key and its
// surname or firm name), floating and without the dialog.
using TABRelatedOpener = std::function<void(int abKey, const QString& surnameFirm)>;
void SetABRelatedOpener(TABRelatedOpener opener);
