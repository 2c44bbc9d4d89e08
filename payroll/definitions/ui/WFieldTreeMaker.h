// The payroll field tree: the columns of a payroll dataset definition hung
// under their record group (personnel, monthly variables, main salary by
// state, events, back pay, program variables), then fixed or defined
// fields, the field kind or looked-up table, the determinant a part
// belongs to and its account or detail part. The field chooser's tree and
// the designers' payroll data tree are both built here.
//
//   TWFieldTreeMaker maker;
//   maker.FieldsOnly = mngr->IsFieldsOnly();
//   maker.BuildTree(tree, nullptr, nullptr, 0, 1, mngr->MstDSD());   // node data: the TWDDField
#pragma once

#include <QHash>
#include <QString>
#include <array>
#include <functional>
#include <vector>

class TTreeNode;
class TTreeView;
class TWDataSetDef;
class TWDDField;

// The event kinds by key: code, name and whether users see the kind only
// when it is in their list. Read once, with a fixed statement.
class TWTransKindNames {
 public:
  struct TKind {
    int Code = 0;
    QString Name;
    bool Restricted = false;
  };
  // Through the application's request dataset; nothing without a session.
  void Load();
  void Add(int key, int code, const QString& name, bool restricted);
  const TKind* Find(int key) const;
  bool Loaded() const { return loaded_; }
  // Whether the user may see the fields of the kind: an unrestricted kind,
  // or one of the user's own list of event kinds.
  bool MayUse(int key) const;

 private:
  QHash<int, TKind> kinds_;
  bool loaded_ = false;
};

// The payroll column a node of the tree stands for (its data); null for a
// group.
TWDDField* WFieldOfNode(const TTreeNode* node);

class TWFieldTreeMaker {
 public:
  // A field of the tree, or a group above fields (Field null).
  struct TFieldInf {
    TWDDField* Field = nullptr;
    int Position = 0;
    int Depth = 0;
    std::array<int, 5> Keys{};
    int Level = 0;
    QString Caption;
  };
  using TAccept = std::function<bool(TWDDField* field)>;

  // The manager offers defined fields only (set from the definition's
  // manager by BuildTree when it has one).
  bool FieldsOnly = false;
  // The main fields of the state before back pay hang under a top group of
  // their own, and no state groups appear under the main salary.
  bool PreBPGroup = false;
  // Events under one group per event kind (by code), the kinds the user
  // may not see left out; needs TransKinds.
  bool GroupTransByKind = false;
  const TWTransKindNames* TransKinds = nullptr;
  // Set by the last build: whether any field was a program variable.
  bool HasPrgVars = false;

  // Fills the tree under parent (none: at the top) with the fields of def
  // that accept accepts (none: all), between BeginUpdate and EndUpdate.
  // Group nodes get groupImage, field nodes fieldImage and the field (as a
  // TObject) as their data.
  void BuildTree(TTreeView* tree, TTreeNode* parent, const TAccept& accept, int groupImage, int fieldImage,
                 TWDataSetDef* def);
  // The fields in tree order with their groups inserted before them.
  std::vector<TFieldInf> MakeItems(TWDataSetDef* def, const TAccept& accept);

  static int Depth(const TWDDField* field);
  std::array<int, 5> Keys(const TWDDField* field) const;
  // The caption of a field node, of a group of a level and key.
  QString FieldCaption(const TWDDField* field) const;
  QString GroupCaption(int level, const TFieldInf& field) const;

 private:
  QString stateCaption(int state) const;
};
