object ZfdForm1: TZfdForm
  Caption = 'برگه خروج كالا'
  ClientWidth = 660
  ClientHeight = 1602
  XMLData = '<ZFD/>'
end
