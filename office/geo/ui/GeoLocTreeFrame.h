// The lazily read tree of the geographic locations (facility 25) and the
// tree of one code's ancestors and descendants (TSingleGeoLocTreeFrame).
// Each node is a location: its caption the name and the code; the root
// (key -1) the whole tree, whose children take the root digit count.
//
//   auto* tree = Create<TGeoLocTreeFrame>(owner);
//   tree->LoadTree(-1);
//   tree->JumpToCode(QStringLiteral("05/007"), false);
#pragma once

#include "ui/framework/BaseTreeFrame.h"

#include <QVariant>

#include <vector>

// Node images: the root, a location with a sub-group, an operational one.
enum : int { GeoImgRoot = 0, GeoImgGroup = 1, GeoImgLeaf = 2 };

class TGeoLocTreeFrame : public TBaseTreeFrame {
  VIVUR_CLASS(TGeoLocTreeFrame)
 public:
  explicit TGeoLocTreeFrame(TComponent* owner);
  void AfterConstruction() override;

  QString GetChildrenSQL() override;
  QString GetChildCountSQL() override;
  QString GetMaxChildNumSQL() override;
  QString GetRootCaption() override;
  int GetRootChildDigitCount() override;
  void NodeUpdated(TItemNode* Node) override;
  QString GetNameSearchSQL(int Scope, bool Again) override;
  void SetupCodeEdit(TZfdCodeEdit* Edit) override;
  void SetChildrenQuery(int parentKey, const QString& sql) override;

  // The condition the children query adds (with " and " first) and its
  // values, in order: none here.
  virtual QString GetChildrenCondition(std::vector<QVariant>& values) { return QString(); }

 private:
  std::vector<QVariant> pending_;
};

class TSingleGeoLocTreeFrame : public TGeoLocTreeFrame {
  VIVUR_CLASS(TSingleGeoLocTreeFrame)
 public:
  using TGeoLocTreeFrame::TGeoLocTreeFrame;
  QString Code;
  // Keeps the code, reloads the tree and selects the deepest node reached.
  void ShowCode(const QString& code);
  // Rows whose code starts with Code or that Code starts with.
  QString GetChildrenCondition(std::vector<QVariant>& values) override;
};
