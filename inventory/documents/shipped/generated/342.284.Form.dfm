object ZfdForm1: TZfdForm
  Caption = 'برگه ورود كالا'
  ClientWidth = 660
  ClientHeight = 360
  XMLData = '<ZFD/>'
end
