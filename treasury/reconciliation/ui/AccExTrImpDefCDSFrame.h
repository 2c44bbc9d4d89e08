// The list of stored statement import definitions: created and edited
// through the definition dialog, copied, reordered, deleted and exchanged
// as XML files by the stored-instance list; in select mode it picks the
// definition a statement is read with.
//
//   ShowAccExTrImpDefs(key);            // the main window, the search
//   int key = 0;
//   if (SelectAccExTrImpDef(key)) ...   // the statement's dialog
#pragma once

#include "fileio/ui/InstancesCDSFrame.h"

inline constexpr int FacAccExTrImpDefs = 291;
inline constexpr int DDIdAccExTrImpDefs = 150;

class TAccExTrImpDefCDSFrame : public TInstancesCDSFrame {
  VIVUR_CLASS(TAccExTrImpDefCDSFrame)
 public:
  explicit TAccExTrImpDefCDSFrame(TComponent* owner) : TAccExTrImpDefCDSFrame(owner, false) {}
  TAccExTrImpDefCDSFrame(TComponent* owner, bool selectMode);
  void AfterConstruction() override;

  TComponent* CreateInstanceObject() override;
  bool EditInstanceObject(TComponent* instance, QString& name, int& userData) override;
  void CheckEditRight() override;
};

// Needs facility 291; the list modally, at the definition of `key` when it
// is greater than 0.
void ShowAccExTrImpDefs(int key);
// The list in select mode; on OK `key` becomes the chosen row's.
bool SelectAccExTrImpDef(int& key);

// The main window's command of the list ("mi_AccExTrImpDef").
void RegisterAccExTrImpDefCommands();
