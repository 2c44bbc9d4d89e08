-- Version 103.
INSERT INTO _orva_Classes (cls_Name) VALUES ('TCFCWizard')
GO
/*
  The rules of receipt and payment instruments that the constraints cannot
  say, as triggers that refuse the write with the rule's name; the
  application's error table gives each its message. On insert: the number
  lies within its cheque book, the book has a sheet left, the number is not
  used twice in the book. On update, in this order: the cheque book never
  changes; a new number lies within the book and is not used twice; then,
  for an instrument that voucher lines name, no voiding, kind and number
  fixed, the data of a received one fixed, the data of one with a cash
  event fixed, no change of type to a received one; last, while it is held
  (the due-dated remainder over all its lines is not zero), its type,
  amount, date, detail and currency amount fixed.
*/
--#if sqlite
CREATE TRIGGER trg_CFCDocs_Ins BEFORE INSERT ON _CFCDocs FOR EACH ROW WHEN NEW.cfcd_ChequeBookKey IS NOT NULL
BEGIN
  SELECT CASE
    WHEN EXISTS (SELECT 1 FROM _CFCChequeBooks WHERE cfccb_Key = NEW.cfcd_ChequeBookKey
                 AND NOT (NEW.cfcd_Num BETWEEN cfccb_StNum AND cfccb_StNum + cfccb_Count - 1))
      THEN RAISE(ABORT, '_CFCDocNumNotInCBNumRange')
    WHEN (SELECT count(*) FROM _CFCDocs WHERE cfcd_ChequeBookKey = NEW.cfcd_ChequeBookKey) >=
         (SELECT cfccb_Count FROM _CFCChequeBooks WHERE cfccb_Key = NEW.cfcd_ChequeBookKey)
      THEN RAISE(ABORT, '_CFCDocChequeBookIsFull')
    WHEN EXISTS (SELECT 1 FROM _CFCDocs WHERE cfcd_ChequeBookKey = NEW.cfcd_ChequeBookKey AND cfcd_Num = NEW.cfcd_Num)
      THEN RAISE(ABORT, '_CFCDocNumChequeBookRepeated')
  END;
END
GO
CREATE TRIGGER trg_CFCDocs_Upd BEFORE UPDATE ON _CFCDocs FOR EACH ROW
BEGIN
  SELECT CASE
    WHEN NOT (OLD.cfcd_ChequeBookKey IS NEW.cfcd_ChequeBookKey)
      THEN RAISE(ABORT, '_CFCDoc_ChequeBookReadOnly')
    WHEN NEW.cfcd_ChequeBookKey IS NOT NULL AND NOT (OLD.cfcd_Num IS NEW.cfcd_Num) AND
         EXISTS (SELECT 1 FROM _CFCChequeBooks WHERE cfccb_Key = NEW.cfcd_ChequeBookKey
                 AND NOT (NEW.cfcd_Num BETWEEN cfccb_StNum AND cfccb_StNum + cfccb_Count - 1))
      THEN RAISE(ABORT, '_CFCDocNumNotInCBNumRange')
    WHEN NEW.cfcd_ChequeBookKey IS NOT NULL AND NOT (OLD.cfcd_Num IS NEW.cfcd_Num) AND
         EXISTS (SELECT 1 FROM _CFCDocs WHERE cfcd_ChequeBookKey = NEW.cfcd_ChequeBookKey
                 AND cfcd_Num = NEW.cfcd_Num AND cfcd_Key <> NEW.cfcd_Key)
      THEN RAISE(ABORT, '_CFCDocNumChequeBookRepeated')
    WHEN NOT EXISTS (SELECT 1 FROM _Transes WHERE tr_CFCDocKey = OLD.cfcd_Key)
      THEN NULL
    WHEN NEW.cfcd_Void <> 0 AND OLD.cfcd_Void = 0
      THEN RAISE(ABORT, '_VoidCFCDocWithTrans')
    WHEN NOT (OLD.cfcd_Kind IS NEW.cfcd_Kind) OR NOT (OLD.cfcd_Num IS NEW.cfcd_Num)
      THEN RAISE(ABORT, '_CFCDocWTKindNumReadOnly')
    WHEN OLD.cfcd_Type IN (0, 2) AND (NOT (OLD.cfcd_Type IS NEW.cfcd_Type) OR NOT (OLD.cfcd_Amount IS NEW.cfcd_Amount)
         OR NOT (OLD.cfcd_Date IS NEW.cfcd_Date) OR NOT (OLD.cfcd_Curr IS NEW.cfcd_Curr)
         OR NOT (OLD.cfcd_CurrAmount IS NEW.cfcd_CurrAmount))
      THEN RAISE(ABORT, '_CFCDocWTRcvDataReadOnly')
    WHEN EXISTS (SELECT 1 FROM _Transes WHERE tr_CFCDocKey = OLD.cfcd_Key AND tr_CFCDocRel = 1) AND
         (NOT (OLD.cfcd_Type IS NEW.cfcd_Type) OR NOT (OLD.cfcd_Amount IS NEW.cfcd_Amount)
         OR NOT (OLD.cfcd_Date IS NEW.cfcd_Date) OR NOT (OLD.cfcd_Curr IS NEW.cfcd_Curr)
         OR NOT (OLD.cfcd_CurrAmount IS NEW.cfcd_CurrAmount))
      THEN RAISE(ABORT, '_CFCDocWTCashedDataReadOnly')
    WHEN NOT (OLD.cfcd_Type IS NEW.cfcd_Type) AND NEW.cfcd_Type IN (0, 2)
      THEN RAISE(ABORT, '_CFCDocWTTypeChangeError')
    WHEN (SELECT coalesce(sum(CASE WHEN tr_CFCDocRel = 2 THEN tr_Cre - tr_Deb ELSE 0 END), 0) FROM _Transes
          WHERE tr_CFCDocKey = OLD.cfcd_Key) <> 0 AND
         (NOT (OLD.cfcd_Type IS NEW.cfcd_Type) OR NOT (OLD.cfcd_Amount IS NEW.cfcd_Amount)
         OR NOT (OLD.cfcd_Date IS NEW.cfcd_Date) OR NOT (OLD.cfcd_DetKey IS NEW.cfcd_DetKey)
         OR NOT (OLD.cfcd_Curr IS NEW.cfcd_Curr) OR NOT (OLD.cfcd_CurrAmount IS NEW.cfcd_CurrAmount))
      THEN RAISE(ABORT, '_CFCDocWRDataReadOnly')
  END;
END
GO
CREATE TRIGGER trg_Transes_CFCDocIns BEFORE INSERT ON _Transes FOR EACH ROW WHEN NEW.tr_CFCDocKey IS NOT NULL
BEGIN
  SELECT RAISE(ABORT, '_VoidCFCDocInTrans') WHERE EXISTS (SELECT 1 FROM _CFCDocs WHERE cfcd_Key = NEW.tr_CFCDocKey AND cfcd_Void <> 0);
END
GO
CREATE TRIGGER trg_Transes_CFCDocUpd BEFORE UPDATE OF tr_CFCDocKey ON _Transes FOR EACH ROW
WHEN NEW.tr_CFCDocKey IS NOT NULL AND NOT (OLD.tr_CFCDocKey IS NEW.tr_CFCDocKey)
BEGIN
  SELECT RAISE(ABORT, '_VoidCFCDocInTrans') WHERE EXISTS (SELECT 1 FROM _CFCDocs WHERE cfcd_Key = NEW.tr_CFCDocKey AND cfcd_Void <> 0);
END
GO
--#else
CREATE OR REPLACE FUNCTION trg_CFCDocs_Ins() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  IF NEW.cfcd_ChequeBookKey IS NULL THEN
    RETURN NEW;
  END IF;
  IF EXISTS (SELECT 1 FROM _CFCChequeBooks WHERE cfccb_Key = NEW.cfcd_ChequeBookKey
             AND NOT (NEW.cfcd_Num BETWEEN cfccb_StNum AND cfccb_StNum + cfccb_Count - 1)) THEN
    RAISE EXCEPTION '_CFCDocNumNotInCBNumRange';
  END IF;
  IF (SELECT count(*) FROM _CFCDocs WHERE cfcd_ChequeBookKey = NEW.cfcd_ChequeBookKey) >=
     (SELECT cfccb_Count FROM _CFCChequeBooks WHERE cfccb_Key = NEW.cfcd_ChequeBookKey) THEN
    RAISE EXCEPTION '_CFCDocChequeBookIsFull';
  END IF;
  IF EXISTS (SELECT 1 FROM _CFCDocs WHERE cfcd_ChequeBookKey = NEW.cfcd_ChequeBookKey AND cfcd_Num = NEW.cfcd_Num) THEN
    RAISE EXCEPTION '_CFCDocNumChequeBookRepeated';
  END IF;
  RETURN NEW;
END $$
GO
CREATE TRIGGER trg_CFCDocs_Ins BEFORE INSERT ON _CFCDocs FOR EACH ROW EXECUTE FUNCTION trg_CFCDocs_Ins()
GO
CREATE OR REPLACE FUNCTION trg_CFCDocs_Upd() RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE
  rcv_data boolean := OLD.cfcd_Type IS DISTINCT FROM NEW.cfcd_Type OR OLD.cfcd_Amount IS DISTINCT FROM NEW.cfcd_Amount
    OR OLD.cfcd_Date IS DISTINCT FROM NEW.cfcd_Date OR OLD.cfcd_Curr IS DISTINCT FROM NEW.cfcd_Curr
    OR OLD.cfcd_CurrAmount IS DISTINCT FROM NEW.cfcd_CurrAmount;
BEGIN
  IF OLD.cfcd_ChequeBookKey IS DISTINCT FROM NEW.cfcd_ChequeBookKey THEN
    RAISE EXCEPTION '_CFCDoc_ChequeBookReadOnly';
  END IF;
  IF NEW.cfcd_ChequeBookKey IS NOT NULL AND OLD.cfcd_Num IS DISTINCT FROM NEW.cfcd_Num THEN
    IF EXISTS (SELECT 1 FROM _CFCChequeBooks WHERE cfccb_Key = NEW.cfcd_ChequeBookKey
               AND NOT (NEW.cfcd_Num BETWEEN cfccb_StNum AND cfccb_StNum + cfccb_Count - 1)) THEN
      RAISE EXCEPTION '_CFCDocNumNotInCBNumRange';
    END IF;
    IF EXISTS (SELECT 1 FROM _CFCDocs WHERE cfcd_ChequeBookKey = NEW.cfcd_ChequeBookKey
               AND cfcd_Num = NEW.cfcd_Num AND cfcd_Key <> NEW.cfcd_Key) THEN
      RAISE EXCEPTION '_CFCDocNumChequeBookRepeated';
    END IF;
  END IF;
  IF NOT EXISTS (SELECT 1 FROM _Transes WHERE tr_CFCDocKey = OLD.cfcd_Key) THEN
    RETURN NEW;
  END IF;
  IF NEW.cfcd_Void <> 0 AND OLD.cfcd_Void = 0 THEN
    RAISE EXCEPTION '_VoidCFCDocWithTrans';
  END IF;
  IF OLD.cfcd_Kind IS DISTINCT FROM NEW.cfcd_Kind OR OLD.cfcd_Num IS DISTINCT FROM NEW.cfcd_Num THEN
    RAISE EXCEPTION '_CFCDocWTKindNumReadOnly';
  END IF;
  IF OLD.cfcd_Type IN (0, 2) AND rcv_data THEN
    RAISE EXCEPTION '_CFCDocWTRcvDataReadOnly';
  END IF;
  IF rcv_data AND EXISTS (SELECT 1 FROM _Transes WHERE tr_CFCDocKey = OLD.cfcd_Key AND tr_CFCDocRel = 1) THEN
    RAISE EXCEPTION '_CFCDocWTCashedDataReadOnly';
  END IF;
  IF OLD.cfcd_Type IS DISTINCT FROM NEW.cfcd_Type AND NEW.cfcd_Type IN (0, 2) THEN
    RAISE EXCEPTION '_CFCDocWTTypeChangeError';
  END IF;
  IF (rcv_data OR OLD.cfcd_DetKey IS DISTINCT FROM NEW.cfcd_DetKey) AND
     (SELECT coalesce(sum(CASE WHEN tr_CFCDocRel = 2 THEN tr_Cre - tr_Deb ELSE 0 END), 0) FROM _Transes
      WHERE tr_CFCDocKey = OLD.cfcd_Key) <> 0 THEN
    RAISE EXCEPTION '_CFCDocWRDataReadOnly';
  END IF;
  RETURN NEW;
END $$
GO
CREATE TRIGGER trg_CFCDocs_Upd BEFORE UPDATE ON _CFCDocs FOR EACH ROW EXECUTE FUNCTION trg_CFCDocs_Upd()
GO
CREATE OR REPLACE FUNCTION trg_Transes_CFCDoc() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  IF NEW.tr_CFCDocKey IS NOT NULL AND (TG_OP = 'INSERT' OR OLD.tr_CFCDocKey IS DISTINCT FROM NEW.tr_CFCDocKey)
     AND EXISTS (SELECT 1 FROM _CFCDocs WHERE cfcd_Key = NEW.tr_CFCDocKey AND cfcd_Void <> 0) THEN
    RAISE EXCEPTION '_VoidCFCDocInTrans';
  END IF;
  RETURN NEW;
END $$
GO
CREATE TRIGGER trg_Transes_CFCDoc BEFORE INSERT OR UPDATE OF tr_CFCDocKey ON _Transes
FOR EACH ROW EXECUTE FUNCTION trg_Transes_CFCDoc()
GO
--#endif
-- A voucher line's relation to its instrument: 0 none, 1 cash or cashed
-- (no due date), 2 due-dated; a line that names an instrument relates to it.
ALTER TABLE _Transes ADD CONSTRAINT "CK__Transes_CFCDocRelEnum" CHECK (tr_CFCDocRel IS NULL OR tr_CFCDocRel BETWEEN 0 AND 2)
GO
ALTER TABLE _Transes ADD CONSTRAINT "CK__Transes_CFCDocRelDueDate" CHECK (tr_CFCDocRel IS NULL OR tr_CFCDocRel <> 1 OR tr_DueDate IS NULL)
GO
ALTER TABLE _Transes ADD CONSTRAINT "CK__Transes_CFCDocRelDocKey" CHECK (tr_CFCDocKey IS NULL OR tr_CFCDocRel IS NULL OR tr_CFCDocRel > 0)
GO
ALTER TABLE _Transes ADD CONSTRAINT "FK__Transes__CFCDocs" FOREIGN KEY (tr_CFCDocKey) REFERENCES _CFCDocs (cfcd_Key)
GO
/*
  The standard texts of instruments, one list for the payee (cst_Kind 0)
  and one for the purpose (1), shared by every user; each list is kept as
  the user wrote it.
*/
CREATE TABLE _CFCStdTexts (
  cst_Kind INTEGER NOT NULL,
  cst_Text {TEXT} NOT NULL,
  CONSTRAINT "CK__CFCStdTexts_Kind" CHECK (cst_Kind BETWEEN 0 AND 1))
GO
CREATE UNIQUE INDEX "IX__CFCStdTexts_Kind" ON _CFCStdTexts (cst_Kind)
GO
/*
  zsf_CFCDocRemains(account, detail 1 .. 5 code prefixes, department, from,
  to, opening from, opening to): the remainder of every instrument that has
  a counted line, the sum of its due-dated lines' credit less debit. A line
  counts when its account and detail codes begin with the prefixes (an
  empty prefix takes any line), its effective voucher is of the department
  (0 or less: any) and within the dates ('0' or '': open), and that voucher
  is a normal one or an opening voucher within the opening window. The
  dates are texts. SQLite has it as a table function of the server, which
  the server also writes in place of a call on PostgreSQL.
*/
--#if pgsql
CREATE OR REPLACE FUNCTION zsf_CFCDocRemains(AnAccCode text, ADet1Code text, ADet2Code text, ADet3Code text,
  ADet4Code text, ADet5Code text, ADeptNum integer, AStDate text, AnEndDate text, OBStDate text, OBEndDate text)
RETURNS TABLE (cfcdr_Key integer, cfcdr_Rem bigint)
LANGUAGE sql STABLE AS $$
  SELECT d.cfcd_Key, sum(CASE WHEN t.tr_CFCDocRel = 2 THEN t.tr_Cre - t.tr_Deb ELSE 0 END)::bigint
  FROM _CFCDocs d
  JOIN zsf_TransesBySW(15) t ON t.tr_CFCDocKey = d.cfcd_Key
  JOIN _Arts a ON t.tr_EffArtKey = a.art_Key
  JOIN _Accs c ON t.tr_AccKey = c.acc_Key
  LEFT JOIN _Dets d1 ON t.tr_Det1Key = d1.det_Key
  LEFT JOIN _Dets d2 ON t.tr_Det2Key = d2.det_Key
  LEFT JOIN _Dets d3 ON t.tr_Det3Key = d3.det_Key
  LEFT JOIN _Dets d4 ON t.tr_Det4Key = d4.det_Key
  LEFT JOIN _Dets d5 ON t.tr_Det5Key = d5.det_Key
  WHERE left(c.acc_Code, length(coalesce(AnAccCode, ''))) = coalesce(AnAccCode, '')
    AND (coalesce(ADet1Code, '') = '' OR left(d1.det_Code, length(ADet1Code)) = ADet1Code)
    AND (coalesce(ADet2Code, '') = '' OR left(d2.det_Code, length(ADet2Code)) = ADet2Code)
    AND (coalesce(ADet3Code, '') = '' OR left(d3.det_Code, length(ADet3Code)) = ADet3Code)
    AND (coalesce(ADet4Code, '') = '' OR left(d4.det_Code, length(ADet4Code)) = ADet4Code)
    AND (coalesce(ADet5Code, '') = '' OR left(d5.det_Code, length(ADet5Code)) = ADet5Code)
    AND (coalesce(ADeptNum, 0) <= 0 OR a.art_Dept = ADeptNum)
    AND (coalesce(AStDate, '0') IN ('0', '') OR a.art_Date >= AStDate::timestamp)
    AND (coalesce(AnEndDate, '0') IN ('0', '') OR a.art_Date <= AnEndDate::timestamp)
    AND (a.art_Kind = 0 OR (a.art_Kind = 1
      AND (coalesce(OBStDate, '0') IN ('0', '') OR a.art_Date >= OBStDate::timestamp)
      AND (coalesce(OBEndDate, '0') IN ('0', '') OR a.art_Date <= OBEndDate::timestamp)))
  GROUP BY d.cfcd_Key $$
GO
--#endif
/*
  The sheets a cheque book has used: every instrument issued from it, voided
  ones too.
*/
CREATE VIEW nv_CBDocCount AS
  SELECT cfccb_Key AS cfcdc_Key, count(cfcd_Key) AS cfcdc_Count
  FROM _CFCChequeBooks LEFT OUTER JOIN _CFCDocs ON cfcd_ChequeBookKey = cfccb_Key
  GROUP BY cfccb_Key
GO
/*
  A cheque book keeps its issued sheets: its count never falls below them,
  and a new range still holds every issued number.
*/
--#if sqlite
CREATE TRIGGER trg_CFCChequeBooks_Upd BEFORE UPDATE OF cfccb_StNum, cfccb_Count ON _CFCChequeBooks FOR EACH ROW
BEGIN
  SELECT CASE
    WHEN NEW.cfccb_Count <> OLD.cfccb_Count AND
         (SELECT count(*) FROM _CFCDocs WHERE cfcd_ChequeBookKey = NEW.cfccb_Key) > NEW.cfccb_Count
      THEN RAISE(ABORT, '_CFCChequeBookCountNotEnough')
    WHEN EXISTS (SELECT 1 FROM _CFCDocs WHERE cfcd_ChequeBookKey = NEW.cfccb_Key
                 AND NOT (cfcd_Num BETWEEN NEW.cfccb_StNum AND NEW.cfccb_StNum + NEW.cfccb_Count - 1))
      THEN RAISE(ABORT, '_CFCChequeBookNumRangeError')
  END;
END
GO
--#else
CREATE OR REPLACE FUNCTION trg_CFCChequeBooks_Upd() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  IF NEW.cfccb_Count IS DISTINCT FROM OLD.cfccb_Count AND
     (SELECT count(*) FROM _CFCDocs WHERE cfcd_ChequeBookKey = NEW.cfccb_Key) > NEW.cfccb_Count THEN
    RAISE EXCEPTION '_CFCChequeBookCountNotEnough';
  END IF;
  IF (NEW.cfccb_Count IS DISTINCT FROM OLD.cfccb_Count OR NEW.cfccb_StNum IS DISTINCT FROM OLD.cfccb_StNum) AND
     EXISTS (SELECT 1 FROM _CFCDocs WHERE cfcd_ChequeBookKey = NEW.cfccb_Key
             AND NOT (cfcd_Num BETWEEN NEW.cfccb_StNum AND NEW.cfccb_StNum + NEW.cfccb_Count - 1)) THEN
    RAISE EXCEPTION '_CFCChequeBookNumRangeError';
  END IF;
  RETURN NEW;
END $$
GO
CREATE TRIGGER trg_CFCChequeBooks_Upd BEFORE UPDATE OF cfccb_StNum, cfccb_Count ON _CFCChequeBooks
  FOR EACH ROW EXECUTE FUNCTION trg_CFCChequeBooks_Upd()
GO
--#endif
/*
  Receipts: numbered within their category and series by the server (the
  write path's receipt rule), each of one voucher.
*/
CREATE TABLE _Rcts (
  rc_Key {IDENTITY},
  rc_CatKey INTEGER NOT NULL,
  rc_Series INTEGER NOT NULL,
  rc_Num INTEGER NOT NULL,
  rc_Date {DATETIME} NOT NULL,
  rc_Desc VARCHAR(255),
  rc_ODesc VARCHAR(255),
  rc_ArtKey INTEGER NOT NULL,
  rc_Canceled {BOOL} NOT NULL DEFAULT 0,
  rc_DeliveredBy VARCHAR(255),
  rc_ReceivedBy VARCHAR(255),
  rc_RefStr VARCHAR(60),
  rc_OtherStr VARCHAR(60),
  rc_Note {TEXT},
  CONSTRAINT "FK__Rcts__RctCats" FOREIGN KEY (rc_CatKey) REFERENCES _RctCats (rcc_Key),
  CONSTRAINT "FK__Rcts__Arts" FOREIGN KEY (rc_ArtKey) REFERENCES _Arts (art_Key))
GO
CREATE UNIQUE INDEX "IX__Rcts_Num" ON _Rcts (rc_CatKey, rc_Series, rc_Num)
GO
CREATE INDEX "IX__Rcts_ArtKey" ON _Rcts (rc_ArtKey)
GO
