-- Version 403: the payroll event kinds each user may or may not use.
CREATE TABLE _UserWTransKind (
  uwtrk_Order INTEGER NOT NULL DEFAULT 0,
  uwtrk_Key {IDENTITY},
  uwtrk_UserNum INTEGER NOT NULL,
  uwtrk_WTransKindKey INTEGER NOT NULL,
  uwtrk_Deny {BOOL} NOT NULL DEFAULT 0,
  CONSTRAINT "FK__UserWTransKind__Users" FOREIGN KEY (uwtrk_UserNum) REFERENCES _Users (u_Num) ON DELETE CASCADE)
GO
CREATE UNIQUE INDEX "IX__UserWTransKind_UserWTransKind" ON _UserWTransKind (uwtrk_UserNum, uwtrk_WTransKindKey)
GO
/*
  The counters of the follow-up numbers of voucher lines (due, reference and
  other numbers): one row, never inserted or deleted afterwards.
*/
CREATE TABLE _VivURInf (
  ruz_TransDueNum INTEGER NOT NULL DEFAULT 0,
  ruz_TransRefNum INTEGER NOT NULL DEFAULT 0,
  ruz_TransOtherNum INTEGER NOT NULL DEFAULT 0)
GO
INSERT INTO _VivURInf (ruz_TransDueNum, ruz_TransRefNum, ruz_TransOtherNum) VALUES (0, 0, 0)
GO
--#if sqlite
CREATE TRIGGER ins_VivURInf BEFORE INSERT ON _VivURInf FOR EACH ROW
BEGIN SELECT RAISE(ABORT, 'Sys Error: Ins/Del forbidden for _VivURInf'); END
GO
CREATE TRIGGER del_VivURInf BEFORE DELETE ON _VivURInf FOR EACH ROW
BEGIN SELECT RAISE(ABORT, 'Sys Error: Ins/Del forbidden for _VivURInf'); END
GO
--#else
CREATE OR REPLACE FUNCTION trg_VivURInf_InsDel() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  RAISE EXCEPTION 'Sys Error: Ins/Del forbidden for _VivURInf';
END $$
GO
CREATE TRIGGER insdel_VivURInf BEFORE INSERT OR DELETE ON _VivURInf
FOR EACH ROW EXECUTE FUNCTION trg_VivURInf_InsDel()
GO
--#endif
