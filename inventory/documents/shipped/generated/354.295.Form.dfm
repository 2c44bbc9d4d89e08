object ZfdForm1: TZfdForm
  Caption = 'برگه خروج كالا'
  ClientWidth = 660
  ClientHeight = 1791
  XMLData = '<ZFD/>'
end
