object ZfdForm1: TZfdForm
  Caption = 'انتخاب محل جغرافيايي با جستجو در نام'
  ClientWidth = 660
  ClientHeight = 360
  XMLData = '<ZFD/>'
end
