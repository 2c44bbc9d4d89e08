object ZfdForm1: TZfdForm
  Caption = 'يادداشت و شرحهاي استاندارد حساب'
  ClientWidth = 660
  ClientHeight = 420
  XMLData = '<ZFD/>'
end
