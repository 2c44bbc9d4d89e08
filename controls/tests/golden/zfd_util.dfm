object UtilForm: TForm
  Left = 0
  Top = 0
  Width = 500
  Height = 400
  BiDiMode = bdRightToLeft
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'Tahoma'
  Font.Style = []
  OldCreateOrder = False
  ParentBiDiMode = False
  PixelsPerInch = 96
  TextHeight = 13
  object sgd_Items: TZfdStringGrid
    Left = 0
    Top = 0
    Width = 320
    Height = 120
    ColCount = 3
    TabOrder = 0
  end
  object lst_Srch: TListBox_Srch
    Left = 0
    Top = 0
    Width = 121
    Height = 97
    TabOrder = 1
    SrchEnabled = False
    SrchCaption = #1580#1587#1578#1580#1608
  end
  object cmb_Srch: TComboBox_Srch
    Left = 0
    Top = 0
    Width = 145
    Height = 21
    TabOrder = 2
    SrchCaption = #1606#1575#1605
  end
  object mmo_Drag: TDragMemo
    Left = 0
    Top = 0
    Width = 185
    Height = 89
    TabOrder = 3
    LastSelStart = 3
    LastSelLength = 0
  end
  object mmo_Fa: TZfdMemo
    Left = 0
    Top = 0
    Width = 185
    Height = 89
    TabOrder = 4
    RememberLastKeyboardLayout = True
  end
  object clb_Color: TOrvaColorBox
    Left = 0
    Top = 0
    Width = 145
    Height = 22
    Selected = clTeal
    TabOrder = 5
  end
  object dbx_Table: TZfdDrawBox
    Left = 10
    Top = 10
    Width = 120
    Height = 80
    DrawElements = <
      item
        Shape = zdsBox
        PenWidth = 2
        BrushStyle = bsSolid
        BrushColor = clYellow
        BoxEdges = [feTop, feBottom]
        Left = 8
        Top = 8
        Right = 64
        Bottom = 48
        LeftDelta = 1
      end
      item
        Shape = zdsBottom
        PenWidth = 2
        BoxEdges = [feTop, feBottom]
        Left = 8
        Top = 56
        Right = 64
        Bottom = 56
      end>
    DefPenWidth = 2
    DefBoxEdges = [feTop, feBottom]
  end
  object stl_Names: TZfdStrList
    Data.Strings = (
      #1740#1705
      'two')
  end
  object iml_Small: TOrvaImageList
    Bitmap = {
      89504E470D0A1A0A0000000D49484452000000100000001008060000001FF3FF
      61000000097048597300000EC400000EC401952B0E1B0000001D49444154388D
      63FCCFC0F09F8102C04489E65103460D18356030190000586D021E9997DDB800
      00000049454E44AE426082}
  end
end
