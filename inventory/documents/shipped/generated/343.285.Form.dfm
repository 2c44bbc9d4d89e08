object ZfdForm1: TZfdForm
  Caption = 'برگه ورود كالا'
  ClientWidth = 660
  ClientHeight = 1602
  XMLData = '<ZFD/>'
end
