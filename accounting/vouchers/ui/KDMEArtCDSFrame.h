// The preview of a KDM .EAR file before it is imported: the file's name,
// date and header description above a read-only grid of its line records
// (old account and cost-centre codes, description, debit and credit, swapped
// when the amounts are to be reversed), with the current row's description
// in a footer. The rows live in a local dataset over the definition of
// TEArtDD_DM; nothing reaches a server.
//
//   ShowKDMEArtPreview(reverse, fileName);   // the open dialog's preview button
#pragma once

#include "core/ui/OrvaCDS.h"
#include "platform/ui/Forms.h"
#include "ui/framework/BaseCDSFrame.h"

#include <memory>

class TDataDef;
class TDataSetDef;
class TDataSource;
class TLabel;
class TPanel;
class TZfdDBGrid;

inline constexpr char SKDMPreviewFileName[] = "نام فايل: %s";
inline constexpr char SKDMPreviewFileDate[] = "تاريخ فايل: %s";
inline constexpr char SKDMPreviewLineDesc[] = "شرح عمليات: ";
inline constexpr char SKDMPreviewHint[] = "نمايش سند";

// The preview's data definition (no code of its own).
class TEArtDD_DM : public TDataModule {
  VIVUR_CLASS(TEArtDD_DM)
 public:
  explicit TEArtDD_DM(TComponent* owner);
  QStringList DfmResources() const override;

  TDataDef* dd_KDMEAR = nullptr;
  TDataSetDef* dsd_KDMEAR = nullptr;
};

class TKDMEArtCDSFrame : public TBaseCDSFrame {
  VIVUR_CLASS(TKDMEArtCDSFrame)
 public:
  explicit TKDMEArtCDSFrame(TComponent* owner);
  ~TKDMEArtCDSFrame() override;
  void AfterConstruction() override;
  void BeforeDestruction() override;

  TPanel *pnl_Header = nullptr, *pnl_Footer = nullptr;
  TLabel *lbl_FileName = nullptr, *lbl_FileDate = nullptr, *lbl_ArtDesc = nullptr, *lbl_LineDesc = nullptr;
  TZfdDBGrid* grd_Lines = nullptr;
  TEArtDD_DM* DM = nullptr;

  // Reads the file into the rows (raises on a file that is not an .EAR
  // file); the first row is current and the rows read-only afterwards.
  void LoadFile(const QString& fileName, bool reverse);
  TOrvaCDS* Lines() { return &lines_; }

  TOrvaCDS* GetMstCDS() override { return &lines_; }
  TZfdDBGrid* GetMstGrid() override { return grd_Lines; }
  void FrameKeyDown(quint16& key, TShiftState shift) override;

 private:
  void showLineDesc();
  TOrvaCDS lines_;
  TDataSource* src_ = nullptr;
};

// Shows the file's preview modally.
void ShowKDMEArtPreview(bool reverse, const QString& fileName);
