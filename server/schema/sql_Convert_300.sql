-- Version 300: mean-date worksheets. A worksheet keeps its header and, for
-- each line, only which voucher line it is and which of that line's dates
-- counts; amounts and dates are read from the voucher line and every mean
-- date is computed by the client. Deleting a worksheet deletes its lines,
-- and deleting a voucher line removes it from every worksheet.
CREATE TABLE _MeanDateDocs (
  mdd_Key {IDENTITY},
  mdd_Code INTEGER NOT NULL,
  mdd_Date {DATETIME} NOT NULL,
  mdd_MstDate {DATETIME} NOT NULL,
  mdd_EarlyMstDate {BOOL} NOT NULL DEFAULT 0,
  mdd_Desc VARCHAR(255),
  mdd_ODesc VARCHAR(255))
GO
CREATE UNIQUE INDEX "IX__MeanDateDocs_Code" ON _MeanDateDocs (mdd_Code)
GO
CREATE TABLE _MeanDateLines (
  mdl_Key {IDENTITY},
  mdl_MDDocKey INTEGER NOT NULL,
  mdl_TransKey INTEGER NOT NULL,
  mdl_EffDateKind INTEGER NOT NULL,
  CONSTRAINT "CK__MeanDateLines_EffDateKind" CHECK (mdl_EffDateKind >= 0 AND mdl_EffDateKind <= 4),
  CONSTRAINT "FK__MeanDateLines__MeanDateDocs" FOREIGN KEY (mdl_MDDocKey) REFERENCES _MeanDateDocs (mdd_Key)
    ON DELETE CASCADE ON UPDATE CASCADE,
  CONSTRAINT "FK__MeanDateLines__Transes" FOREIGN KEY (mdl_TransKey) REFERENCES _Transes (tr_Key)
    ON DELETE CASCADE ON UPDATE CASCADE)
GO
CREATE INDEX "IX__MeanDateLine_MDDocKey" ON _MeanDateLines (mdl_MDDocKey)
GO
-- The cascade from a deleted voucher line finds the worksheet lines that
-- name it through this index.
CREATE INDEX "IX__MeanDateLines_TransKey" ON _MeanDateLines (mdl_TransKey)
GO
