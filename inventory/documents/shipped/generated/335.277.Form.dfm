object ZfdForm1: TZfdForm
  Caption = 'برگه درخواست كالا'
  ClientWidth = 660
  ClientHeight = 1331
  XMLData = '<ZFD/>'
end
