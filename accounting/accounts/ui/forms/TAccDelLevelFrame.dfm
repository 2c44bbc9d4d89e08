object AccDelLevelFrame: TAccDelLevelFrame
  Left = 0
  Top = 0
  Width = 500
  Height = 300
  BiDiMode = bdRightToLeft
  ParentBiDiMode = False
  TabOrder = 0
  object lbl_Detail: TLabel
    Left = 8
    Top = 6
    Width = 484
    Height = 16
    Align = alTop
    Caption = 'فهرست تفصيليهاي قابل قبول'
  end
  object grd_Det: TZfdDBGrid
    Left = 0
    Top = 26
    Width = 500
    Height = 234
    Align = alClient
    Options = [dgTitles, dgColumnResize, dgColLines, dgRowLines, dgRowSelect]
    ReadOnly = True
    TabOrder = 0
    Columns = <
      item
        Width = 50
        _FieldName = 'adr_Order'
      end
      item
        Width = 120
        _FieldName = 'det_Code'
      end
      item
        Width = 280
        _FieldName = 'det_Name'
      end>
  end
  object pnl_Buttons: TPanel
    Left = 0
    Top = 260
    Width = 500
    Height = 40
    Align = alBottom
    BevelOuter = bvNone
    TabOrder = 1
    object btn_Add: TBitBtn
      Left = 330
      Top = 6
      Width = 164
      Height = 28
      Caption = 'معرفي تفصيلي جديد (Ins)'
      TabOrder = 0
    end
    object btn_Delete: TBitBtn
      Left = 168
      Top = 6
      Width = 156
      Height = 28
      Caption = 'حذف تفصيلي از فهرست (Ctrl+Del)'
      TabOrder = 1
    end
    object btn_Modify: TBitBtn
      Left = 6
      Top = 6
      Width = 156
      Height = 28
      Caption = 'تغيير تفصيلي (Shift+Enter)'
      TabOrder = 2
    end
  end
end
