object ZfdForm1: TZfdForm
  Caption = 'برگه ورود كالا'
  ClientWidth = 660
  ClientHeight = 1791
  XMLData = '<ZFD/>'
end
