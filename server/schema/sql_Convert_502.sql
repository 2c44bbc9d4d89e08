-- Version 502: map coordinates of geographic locations and of address-book
-- entries.
ALTER TABLE _GeoLocs ADD COLUMN gl_Coord VARCHAR(40);
ALTER TABLE _AddressBook ADD COLUMN ab_Coord VARCHAR(40)
GO
-- Voucher numbers unique in their scope: art_FYStart is the start of the
-- fiscal year that numbers the voucher (one value for all when the numbers
-- never restart; null while the server places it). The server keeps the
-- numbers in date order and fills the scope.
ALTER TABLE _Arts ADD COLUMN art_FYStart {DATETIME}
GO
CREATE UNIQUE INDEX "IX__Arts_FYNum" ON _Arts (art_FYStart, art_Num)
GO
CREATE UNIQUE INDEX "IX__Arts_FYDeptNum" ON _Arts (art_FYStart, art_Dept, art_NumInDept)
GO
-- zsf_OffArtTbl(), two rows with oa_IsCre 0 and 1. A report
-- that joins it reads each of its rows twice, once as a summary row (0) and
-- once as itself (1): the voucher print in the KDM layout and the trial
-- balances. SQLite has no set-returning functions; the dialect writes the
-- same two rows as a subquery there.
--#if pgsql
CREATE OR REPLACE FUNCTION zsf_OffArtTbl() RETURNS TABLE (oa_IsCre integer)
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT 0 UNION ALL SELECT 1 $$
GO
--#endif
-- The ledgers read the voucher lines through zsf_TransesBySW as two
-- branches, the lines whose own voucher counts and those whose auxiliary
-- voucher counts; each reaches its voucher through an index, and the
-- vouchers are chosen and ordered by module, date and number.
CREATE INDEX "IX__Transes_AuxArtKey" ON _Transes (tr_AuxArtKey)
GO
CREATE INDEX "IX__Arts_OwnerDateNum" ON _Arts (art_OwnerSW, art_Date, art_Num)
GO
-- A page of one account's lines in ledger order is read among the lines of
-- the first vouchers by date: each voucher's lines of the account through
-- their own voucher (IX__Transes_AccArt) and through their auxiliary one.
CREATE INDEX "IX__Transes_AccAuxArt" ON _Transes (tr_AccKey, tr_AuxArtKey)
GO
-- An account's sum before a ledger's range adds up a stretch of its lines
-- by voucher: read from the index alone, without a visit to each line.
CREATE INDEX "IX__Transes_AccStateArtSums" ON _Transes (tr_AccKey, tr_TotalState, tr_ArtKey, tr_Deb, tr_Cre)
GO
-- The lines of an account that stand under no total line, with what the
-- reports read of them: a report's lines by account (the accounts of a
-- set's members) and a ledger's sum before its range, a seek a voucher,
-- read from the index alone.
CREATE INDEX "IX__Transes_AccParentArtSums" ON _Transes (tr_AccKey, tr_ParentKey, tr_ArtKey, tr_OwnerSW, tr_Deb, tr_Cre)
GO
-- The three clearing numbers of the lines: the clearing worksheet groups an
-- account's lines by one of them, and a new number starts above the
-- largest one in use (request 313).
CREATE INDEX "IX__Transes_DueNum" ON _Transes (tr_DueNum)
GO
CREATE INDEX "IX__Transes_RefNum" ON _Transes (tr_RefNum)
GO
CREATE INDEX "IX__Transes_OtherNum" ON _Transes (tr_OtherNum)
GO
-- The lines that stand under an auxiliary voucher for a chosen module, one
-- seek per module: whether there are any, and the second branch of
-- zsf_TransesBySW.
CREATE INDEX "IX__Transes_OwnerAux" ON _Transes (tr_OwnerSW, tr_AuxArtKey)
GO
-- The analyses by receipt and payment instruments read the lines of one
-- instrument and sort and split lines by their due date.
CREATE INDEX "IX__Transes_CFCDocKey" ON _Transes (tr_CFCDocKey)
GO
CREATE INDEX "IX__Transes_DueDate" ON _Transes (tr_DueDate)
GO
-- An item's inventory lines by date: the stock and line lists of one goods
-- item over a date range, and the changes of the lines they merge, seek it.
CREATE INDEX "IX__InvTranses_MatDate" ON _InvTranses (itr_MatKey, itr_Date)
GO
-- The version of the system settings text, counted up by every store: a
-- store over a version other than the one its caller read is refused, so
-- that two administrators' dialogs do not silently undo each other.
ALTER TABLE _orva_SysInf ADD COLUMN orvsys_SettingsVer INTEGER NOT NULL DEFAULT 0
GO
