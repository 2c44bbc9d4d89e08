// The descriptions of the lines a routine writes: templates with
// placeholders "((s/nn))" (s the side 1 to 4: main, sub, extra financial,
// extra memorandum; nn a value 1 to 39 in one or two digits) filled from
// the routine's lines, their instruments and entities. Anything else that
// looks like a placeholder stays as written.
//
//   TCFCWDescMngr m(wizard, lines);   // lines: tr_WizardLineKind 0..3 a row
//   m.FillValues(true);
//   QString text = wizard->Desc1;
//   m.Expand(text, 0);
//
// TCFCWDescGenDlg::EditTemplate lets the user compose a template by picking
// values from a tree.
#pragma once

#include "accounting/accounts/ui/ParamedDescDlg.h"

#include <QString>
#include <memory>
#include <vector>

class TCFCWizard;
class TCFCWDescMngr;
class TDataSet;

inline constexpr int CFCWDescValueCount = 39;
inline constexpr int CFCWDescSideCount = 4;

// The caption of value 1..39 and the name of side 0..3.
QString CFCWDescValueCaption(int number);
QString CFCWDescSideName(int side);

// The values of one routine line.
class TCFCWDescParams {
 public:
  TCFCWDescParams(TCFCWDescMngr* mngr, int side) : mngr_(mngr), side_(side) {}
  virtual ~TCFCWDescParams() = default;

  virtual void Clear();
  // Clear, then the values of the lines dataset's current row.
  virtual void Fill();
  // The slot's text when filled; otherwise "((caption - side))".
  QString GetValue(int number) const;
  // What a placeholder of this side gives for main line `mainIndex`.
  virtual QString ValueFor(int number, int mainIndex) const { return GetValue(number); }

  int Side() const { return side_; }
  bool IsFilled() const { return filled_; }

 protected:
  TCFCWDescMngr* mngr_;
  int side_;
  QString values_[CFCWDescValueCount + 1];
  bool filled_ = false;
};

// The sub side: one sub line per main line mirrors that main line.
class TCFCWDescParams2 : public TCFCWDescParams {
 public:
  explicit TCFCWDescParams2(TCFCWDescMngr* mngr) : TCFCWDescParams(mngr, 1) {}
  QString ValueFor(int number, int mainIndex) const override;
};

class TCFCWDescMngr {
 public:
  TCFCWDescMngr(TCFCWizard* wizard, TDataSet* lines);
  ~TCFCWDescMngr();

  // The values of every line the dataset lets through, from its first row;
  // nothing when already computed unless forced.
  void FillValues(bool force);
  // Replaces each placeholder of `text`, from the last back; the main side
  // reads main line `mainIndex`.
  void Expand(QString& text, int mainIndex) const;

  TCFCWizard* Wizard() const { return wizard_; }
  TDataSet* Lines() const { return lines_; }
  int MainCount() const { return int(mains_.size()); }
  const TCFCWDescParams* Main(int index) const;

 private:
  TCFCWizard* wizard_;
  TDataSet* lines_;
  std::vector<std::unique_ptr<TCFCWDescParams>> mains_;
  TCFCWDescParams2 sub_;
  TCFCWDescParams finAux_;
  TCFCWDescParams unfinAux_;
  bool computed_ = false;
};

// "تنظيم شرح در روال": the values of the four sides in a tree beside the
// template.
class TCFCWDescGenDlg : public TParamedDescEdtDlg {
  VIVUR_CLASS(TCFCWDescGenDlg)
 public:
  explicit TCFCWDescGenDlg(TComponent* owner) : TParamedDescEdtDlg(owner) {}
  void AfterConstruction() override;

  // Shows the dialog with the template; true with the edited text on OK.
  static bool EditTemplate(QString& text);

  // The group is the side (1..4), the id the value number.
  void BuildTree() override;
  QString GetParamCaption(int group, int id) override;
  QString GetParamCode(int group, int id) override;
};
