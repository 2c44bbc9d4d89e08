-- Stock that went below zero: the fiscal years from the start date up to the
-- latest inventory voucher, and in each year the running remainder of every
-- good in every warehouse in the order of the vouchers and their lines; one
-- row for each good, warehouse and date on which the remainder fell below
-- zero.
WITH RECURSIVE nr_Years (nr_Num, nr_Start, nr_Next) AS (
  SELECT 0, zsf_IncYear(orvsys_StartDate, 0, orvsys_StartDateIsFarsi),
         zsf_IncYear(orvsys_StartDate, 1, orvsys_StartDateIsFarsi)
  FROM _orva_SysInf WHERE orvsys_StartDate IS NOT NULL
  UNION ALL
  SELECT y.nr_Num + 1, y.nr_Next, zsf_IncYear(s.orvsys_StartDate, y.nr_Num + 2, s.orvsys_StartDateIsFarsi)
  FROM nr_Years y CROSS JOIN _orva_SysInf s
  WHERE y.nr_Next <= (SELECT max(art_Date) FROM _Arts WHERE art_OwnerSW = 2)),
nr_Lines AS (
  SELECT itr_MatKey, itr_StockKey, itr_Date,
         sum(zsf_SignedAmount(itr_TransKind, itr_Amount)) OVER (
           PARTITION BY nr_Num, itr_MatKey, itr_StockKey
           ORDER BY art_Date, art_Num, itr_Order, itr_Key ROWS UNBOUNDED PRECEDING) AS nr_Remain
  FROM _InvTranses INNER JOIN _Arts ON itr_ArtKey = art_Key
  INNER JOIN nr_Years ON art_Date >= nr_Start AND art_Date < nr_Next)
SELECT DISTINCT mat_Code, mat_Name, st_Code, st_Name, itr_Date
FROM nr_Lines INNER JOIN _Mats ON itr_MatKey = mat_Key INNER JOIN _Stocks ON itr_StockKey = st_Key
WHERE nr_Remain < 0
ORDER BY mat_Code, st_Code, itr_Date
